#pragma once
// Match-wide flags and tuning values shared by every scene. Scene loads never reset them;
// only their writers do.

class BadLogic {
public:
    static inline bool win = false;
    static inline bool lose = false;
    static inline bool pause = false;
    static inline float ranger = 0.8f;             // scale of knockback forces on body parts
    static inline float rangerMoveScript = 6.0f;   // multiplier of a fighter's launch force
    static inline bool boosterStengh = false;      // strength booster active in this fight
    static inline bool useHealth = false;          // health booster used in this fight
    static inline float powerOfStick = 2000.0f;    // force of a melee weapon's swing
    static inline bool isVibration = false;
    // The stored game speed, copied in when play starts: the steering acceleration per frame
    // (a fighter started while it is still 0 takes 0.1).
    static inline float speedVelocity = 0.0f;
};
