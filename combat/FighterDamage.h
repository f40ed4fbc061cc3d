#pragma once
// What a body part needs of its fighter's health: the damage taken so far, the record of the
// contacts resolved on the fighter, and the call that adds damage. HealthScript provides it on
// the fighter's root, so the parts count their hits without knowing the death it runs.
#include "combat/HitLog.h"
#include "fighters/FighterHealth.h"

class FighterDamage : public FighterHealth {
public:
    int dame = 0;  // damage taken so far
    // The resolved contacts on this fighter's parts (read by the headless report).
    HitLog hits;

    // Adds damage; at full damage the fighter dies.
    virtual void changeHealth(int value) = 0;
};
