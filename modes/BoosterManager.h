#pragma once
// The boosters of one fight scene: the owned counts, the three pause-screen buttons and the
// firing of each kind. Index 0 restores the player's health (once a fight), 1 doubles the
// damage dealt to enemies for the rest of the fight (once a fight), 2 kills every enemy half
// a second of real time later (no limit). Each use spends one stored count at once and is
// told on the match channel.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class BoosterScript;

class BoosterManager : public engine::Component {
public:
    static constexpr int kHealth = 0;
    static constexpr int kStrength = 1;
    static constexpr int kKill = 2;
    static constexpr double kKillDelaySeconds = 0.5;  // real time, whatever the time scale

    engine::Ref<BoosterScript> boosterHealth;
    engine::Ref<BoosterScript> boosterStrengh;
    engine::Ref<BoosterScript> boosterKill;
    std::array<int, 3> values{};  // owned counts: health, strength, kill
    // True once any booster was fired in the current fight.
    static inline bool UsedSkill = false;

    void awake() override;
    void start() override;

    // Shows the counts on the buttons and covers the buttons of the empty boosters.
    void setInfoValues();
    // Fires the booster of that kind; an empty one, a second health or strength booster in
    // the fight, or an unknown index does nothing.
    void ActiveBooster(int index);
    engine::Routine delayBOOSTER_KILL();

    // Kill boosters fired in this fight.
    int killsUsed() const { return killsUsed_; }

private:
    // Takes one of the kind, shows and stores the new count, and resumes the fight.
    void spend(int index);
    BoosterScript* button(int index) const;

    int killsUsed_ = 0;
};
