// Knockback and death forces of a body part: the forward of a push to a limb's lower
// segment, the plain push the leg fixer uses, the weapon holder's push, and the part's steps
// of a death and a revival.
#include "combat/PickUpWeapon.h"
#include "combat/SwapColorOnHit.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/MovementScript.h"
#include "frame/BadLogic.h"

using engine::GameObject;
using engine::Vec2;

// Pushes a lower segment at its force point: no lock, no forward.
void SwapColorOnHit::add_forceFix_Leg(Vec2 direction, float ratio) {
    engine::Rigidbody2D* body = rg2d.get();
    GameObject* point = trans_pointAT.get();
    if (!body || !point) return;
    Vec2 force = direction * (BadLogic::ranger * ratio) * power * 0.3f;
    body->addForceAtPosition(force, point->transform().position().xy());
}

void SwapColorOnHit::add_froce_fixStay(Vec2 direction, float ratio) {
    if (engine::Rigidbody2D* body = rg2d.get()) body->addForce(direction.normalized() * BadLogic::ranger * power * ratio);
}

// A part holding a weapon is pushed away from the opponent's fists and feet, at most once
// per 0.5 s.
void SwapColorOnHit::pushWeaponHolder(engine::Collider2D& other) {
    if (bolbox || !fixWeapon || blockAddforceFixLeg || !other.gameObject().compareTag(tagHit)) return;
    const PickUpWeapon* holder = pickUp.get();
    if (!holder || !holder->picked) return;
    if (MovementScript* m = movement.get()) m->add_force(position() - other.transform().position().xy());
    blockAddforceFixLeg = true;
    startCoroutine(delay_blockAddforceFixLeg());
}

engine::Routine SwapColorOnHit::delay_blockAddforceFixLeg() {
    co_await engine::WaitForSecondsRealtime{0.5};
    blockAddforceFixLeg = false;
}

// Outward from the fighter's centre: the torso mirrored in x, limbs not at all (their
// direction is never set), the rest straight out.
void SwapColorOnHit::add_froceOnDeath() {
    death = true;
    if (PickUpWeapon* holder = pickUp.get(); fixWeapon && holder && holder->picked) holder->_freeWeapon();
    if (GameObject* zone = goTrigger.get()) zone->setActive(false);
    GameObject* parent = gameObject().parent();
    engine::Rigidbody2D* body = rg2d.get();
    if (!parent || !body) return;
    Vec2 d = position() - parent->transform().position().xy();
    if (isBody) {
        d = d.normalized();
        d.x = -d.x;
    } else if (isLeg) {
        d = directionLate;
    }
    body->addForce(d.normalized() * power * 2.0f);
}

void SwapColorOnHit::BlockDame_Death() {
    blockdame_death = true;
    blockdame = true;
}

void SwapColorOnHit::Destroythisgo(float time) { engine().destroy(&gameObject(), time); }

// The trigger zone switched off at the death comes back too, so that opposing limbs strike
// at the revived fighter again.
void SwapColorOnHit::revivePlayer() {
    blockdame = false;
    death = false;
    blockdame_death = false;
    shield = false;
    if (GameObject* zone = goTrigger.get()) zone->setActive(true);
}
