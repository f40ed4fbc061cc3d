#pragma once
// What steering needs of a fighter's health: whether it is dead (enemies stop chasing a dead
// player), and for the players' input the share left, clearing the damage and the revival.
// The fighter's health component on the root provides it, so the steering reaches health
// without depending on how hits are counted.
#include "engine/core/Component.h"

class FighterHealth : public engine::Component {
public:
    bool deathed = false;  // the fighter is dead

    // The share of health left, in percent.
    virtual int perHealthLeft() const = 0;
    // Clears the damage taken.
    virtual void resetDame() = 0;
    // Puts the dead fighter together again.
    virtual void RevivePlayer() = 0;
};
