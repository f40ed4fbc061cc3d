#pragma once
// What a held weapon knows of the hand that holds it: the component it hangs under and tells
// when it lets go. PickUpWeapon is the holder on a fighter's hands; the weapon needs no more of
// it than this, so the holder may know the weapon without the weapon knowing the holder.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class WeaponHolder : public engine::Component {
public:
    // The weapon has left the hand; the holder frees itself in its own time.
    virtual void resetPickUp() = 0;
    // The fighter the hand belongs to, for the weapon's events; none when it is gone.
    virtual engine::ObjectId fighterId() const = 0;
};
