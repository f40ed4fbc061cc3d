#pragma once
// The weapon holder on a hand part. A hand that touches a free weapon takes it: the weapon
// is given the grip point, the fighter's side and layer, and this holder, and welds itself
// to the hand. The holder stays busy until the weapon leaves it and then frees itself two
// seconds of real time later. A dead fighter takes nothing.
#include <string>

#include "combat/WeaponHolder.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Rigidbody2D;
struct Collision2D;
}  // namespace engine

class BodyPart;
class FighterHealth;
class MovementScript;
class StickWeaponScript;

class PickUpWeapon : public WeaponHolder {
public:
    bool picked = false;  // busy
    engine::Ref<StickWeaponScript> stickWeapon;
    engine::Ref<engine::GameObject> pointWeapon;  // the grip point
    bool isLeft = false;
    engine::Ref<engine::GameObject> triggerFixWeapon;

    void start() override;
    void lateUpdate() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onCollisionStay(const engine::Collision2D& collision) override;

    void check_();
    void _freeWeapon();
    void resetPickUp() override;

    // Working state, readable by tests.
    bool releasePending() const { return delayOff; }
    // The identity of the holder's fighter (the root its health sits on), as the match
    // channel's weapon events name it.
    engine::ObjectId fighterId() const override;

private:
    void pickUpFrom(engine::GameObject& other);
    engine::Routine delayCheck();
    engine::Routine delay_resetPickUp();

    engine::Ref<PickUpWeapon> Instance;
    engine::Ref<engine::Rigidbody2D> rg2d;
    std::string layerName;
    bool ofPlayer = false;
    engine::Ref<MovementScript> movement;
    engine::Ref<FighterHealth> health;
    engine::Ref<BodyPart> swapColor;
    bool delayOff = false;
};
