/*
 * Looks up its weapon once at start, then turns a contact with an opposing zone into one
 * attack_Stick call.
 */
#include "combat/AutoStickAttack.h"

#include "combat/StickWeaponScript.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "frame/Vocabulary.h"

void AutoStickAttack::start() { stick = getComponentInParent<StickWeaponScript>(); }

void AutoStickAttack::onTriggerEnter(engine::Collider2D& other) {
    StickWeaponScript* weapon = stick.get();
    if (!weapon || weapon->attacked) return;
    tagg = std::string(weapon->ofPlayer ? tags::SLOWTRIGGER : tags::SLOW_PLAYER);
    if (!other.gameObject().compareTag(tagg)) return;
    engine::Vec2 here = transform().position().xy();
    // The direction is not normalised: a trigger at (1, 2) and a zone at (4, 2) pass (3, 0).
    weapon->attack_Stick(other.transform().position().xy() - here, here);
}
