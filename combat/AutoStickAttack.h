#pragma once
// The strike trigger inside a melee weapon: when an opposing side's trigger zone enters it,
// the weapon swings at it once; it cannot swing again while that swing's lock holds.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class StickWeaponScript;

class AutoStickAttack : public engine::Component {
public:
    void start() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    engine::Ref<StickWeaponScript> stick;
    std::string tagg;  // the opposing zones' tag
};
