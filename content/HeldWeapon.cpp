#include "content/HeldWeapon.h"

#include <string>
#include <vector>

#include "combat/PickUpWeapon.h"
#include "content/WeaponTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
// Where on the holder's arm the weapon starts, in the arm's own units (y = -1 is its elbow end).
constexpr engine::Vec2 kGripOnArm{0.0f, -0.8f};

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
    // Its grip just inside the elbow end of the holder's arm, so that the two touch, and the
    // weapon held out sideways, away from the fighter: nothing else of the fighter is in its
    // way before the holder moves it to the grip point.
    engine::GameObject& arm = holder->gameObject();
    engine::Vec2 grip = arm.transform().transformPoint(kGripOnArm);
    bool outwardIsRight = grip.x >= fighter.transform().position().x;
    return makeWeapon(engine, templateName, grip, outwardIsRight ? 0.0f : 180.0f);
}
