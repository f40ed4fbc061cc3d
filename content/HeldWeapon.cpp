#include "content/HeldWeapon.h"

#include <string>

#include "combat/PickUpWeapon.h"
#include "content/WeaponTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/Vocabulary.h"

namespace {
// The right hand first, as a fighter facing its opponent leads with it.
PickUpWeapon* holderOf(engine::GameObject& fighter) {
    for (std::string_view hand : {names::HandRight, names::HandLeft}) {
        engine::GameObject* part = fighter.findChild(hand);
        if (auto* holder = part ? part->getComponent<PickUpWeapon>() : nullptr) return holder;
    }
    return nullptr;
}
}  // namespace

engine::GameObject* putInHand(engine::Engine& engine, engine::GameObject& fighter, std::string_view templateName) {
    PickUpWeapon* holder = holderOf(fighter);
    if (!holder) {
        engine::Log::error("putInHand: \"" + fighter.name() + "\" has no hand that can hold a weapon");
        return nullptr;
    }
    engine::GameObject& hand = holder->gameObject();
    engine::GameObject* point = holder->pointWeapon.get();
    engine::Vec2 grip = point ? point->transform().position().xy() : hand.transform().position().xy();
    // Pointing past the fist, as the hand will turn it: clear of the fighter's own body.
    return makeWeapon(engine, templateName, grip, hand.transform().rotation() - 90.0f);
}
