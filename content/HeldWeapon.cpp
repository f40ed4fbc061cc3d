#include "content/HeldWeapon.h"

#include <string>
#include <vector>

#include "combat/PickUpWeapon.h"
#include "content/WeaponTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
// The turn, relative to the hand, at which most weapons sit in it: pointing past the fist.
constexpr float kHeldTurn = -90.0f;

// The right hand's holder first, else any other.
PickUpWeapon* holderOf(engine::GameObject& fighter) {
    std::vector<PickUpWeapon*> holders = fighter.getComponentsInChildren<PickUpWeapon>();
    for (PickUpWeapon* holder : holders) {
        if (!holder->isLeft) return holder;
    }
    return holders.empty() ? nullptr : holders.front();
}
}  // namespace

engine::GameObject* putInHand(engine::Engine& engine, engine::GameObject& fighter, std::string_view templateName) {
    PickUpWeapon* holder = holderOf(fighter);
    if (!holder) {
        engine::Log::error("putInHand: \"" + fighter.name() + "\" has no hand that can hold a weapon");
        return nullptr;
    }
    // At the grip point, inside the hand's collider, pointing past the fist: the weapon looks
    // held while the fight waits to start, and the hand touches it on the first physics step.
    engine::GameObject& hand = holder->gameObject();
    engine::GameObject* point = holder->pointWeapon.get();
    engine::Vec2 grip = point ? point->transform().position().xy() : hand.transform().position().xy();
    return makeWeapon(engine, templateName, grip, hand.transform().rotation() + kHeldTurn);
}
