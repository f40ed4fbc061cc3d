#pragma once
// What the missions judge of a fight that has just ended, gathered by the match controller:
// whether every enemy fell, whether a booster was fired, and how long it was fought.
#include <optional>

struct FightFacts {
    bool killedAll = false;
    bool boosterUsed = false;
    std::optional<float> secondsFought;  // the fight's timer; none without the fight's screen
};
