#pragma once
// The events of a match, as the match channel (MatchEvents.h) carries them. Each names what
// happened, with what its subscribers need; the component that knows it publishes it.
#include <variant>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace match {

// A hit that took health from a fighter.
struct HitLanded {
    engine::ObjectId fighter;  // the root of the fighter that was hit
    bool onPlayer = false;     // the hit fighter is a player's
    int damage = 0;
    engine::Vec3 point;
};

// A fighter's damage reached its health: it falls apart.
struct FighterDied {
    engine::ObjectId fighter;
    bool isPlayer = false;
    bool endless = false;  // an endless run's enemy: the run brings the next one
    engine::Vec3 position;  // the root's, at the death
    engine::ObjectId centre;  // its camera target point ("FollowPoint" or "CenterPoint"), if any
};

// A dead fighter was put together again and can be steered: the revival's hold is over.
struct FighterRevived {
    engine::ObjectId fighter;
};

// The last enemy fell: the fight is won; its end screen follows after the win's wait.
struct FightWon {};
// The player fell before the fight was won; the end screen follows after a wait.
struct FightLost {};

// Coins paid to the player (a kill, a reward, a won level...).
struct CoinsEarned {
    int amount = 0;
    // Paid onto the stored balance, so coins saved elsewhere since the scene loaded are kept
    // (the menu's rewards); otherwise onto the balance in memory.
    bool ontoStored = false;
};

// The wallet's total after an earning or a spending.
struct CoinsChanged {
    int total = 0;
};

struct StarsEarned {
    int stars = 0;
};

struct BoosterUsed {
    int booster = 0;
};

struct WeaponTaken {
    engine::ObjectId weapon;
    engine::ObjectId fighter;
};

struct WeaponDropped {
    engine::ObjectId weapon;
    engine::ObjectId fighter;
};

struct TimeScaleChanged {
    float scale = 1.0f;
};

// The revive offer was taken (its ad shown): the match brings the player back.
struct ReviveGranted {};

// The options chose the side of the on-screen joystick (stored already).
struct JoystickSideChosen {
    bool right = false;
};

// A push threw a fighter (its steering is locked for a while): with a hit in the same frame,
// a heavy hit.
struct FighterLaunched {
    engine::ObjectId fighter;  // the root of the fighter thrown
};

using Event = std::variant<HitLanded, FighterDied, FighterRevived, FightWon, FightLost, CoinsEarned, CoinsChanged,
                           StarsEarned, BoosterUsed, WeaponTaken, WeaponDropped, TimeScaleChanged, ReviveGranted,
                           JoystickSideChosen, FighterLaunched>;

}  // namespace match
