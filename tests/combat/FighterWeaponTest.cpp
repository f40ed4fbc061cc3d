// A whole fighter and the game's weapon templates: the hands hold weapons at their grip
// points, a weapon laid on a hand is taken, and the fighter's death throws it off.
#include "combat/HealthScript.h"
#include "combat/PickUpWeapon.h"
#include "combat/StickWeaponScript.h"
#include "combat/SwapColorOnHit.h"
#include "content/WeaponTemplates.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/fighters/FighterFixture.h"

using namespace engine;

namespace {

FighterSettings idle() {
    FighterSettings s;
    s.control = FighterControl::Idle;
    return s;
}

TEST_F(FighterFixture, BothHandsHoldWeaponsAtAGripNearTheFist) {
    GameObject* fighter = spawn(idle(), {0.0f, -5.0f});
    for (std::string_view hand : {names::HandLeft, names::HandRight}) {
        GameObject* part = fighter->findChild(hand);
        auto* holder = part->getComponent<PickUpWeapon>();
        ASSERT_NE(holder, nullptr) << hand;
        EXPECT_EQ(holder->isLeft, hand == names::HandLeft);
        ASSERT_TRUE(holder->pointWeapon);
        EXPECT_EQ(holder->pointWeapon->parent(), part);
        EXPECT_EQ(holder->pointWeapon->name(), names::PointWeapon);
        EXPECT_TRUE(part->getComponent<SwapColorOnHit>()->fixWeapon);
    }
    EXPECT_FALSE(fighter->findChild(names::UpperArmLeft)->getComponent<SwapColorOnHit>()->fixWeapon);
}

TEST_F(FighterFixture, WeaponLaidOnAHandIsTakenAndThrownOffAtDeath) {
    GameObject* fighter = spawn(idle(), {0.0f, -5.0f});
    engine.frame();
    GameObject* hand = fighter->findChild(names::HandRight);
    auto* holder = hand->getComponent<PickUpWeapon>();
    // The blade lies across the fist.
    Vec2 fist = holder->pointWeapon->transform().position().xy();
    GameObject* sword = makeWeapon(engine, "Sword", fist - Vec2{0.5f, 0.0f});
    ASSERT_NE(sword, nullptr);
    auto* stick = sword->getComponent<StickWeaponScript>();
    engine.runFrames(3);
    ASSERT_TRUE(holder->picked);
    EXPECT_TRUE(stick->used);
    EXPECT_EQ(sword->parent(), hand);
    EXPECT_EQ(sword->layer(), engine.layers().nameToLayer(layers::WeaponPlayer));
    // The weld holds it at the grip while the fighter stands.
    engine.runFrames(60);
    EXPECT_EQ(sword->parent(), hand);
    EXPECT_LT(Vec2::distance(sword->transform().position().xy(), holder->pointWeapon->transform().position().xy()), 0.5f);

    auto* health = fighter->getComponent<HealthScript>();
    health->changeHealth(health->health);
    engine.runFrames(10);
    EXPECT_FALSE(stick->used);
    EXPECT_EQ(sword->parent(), nullptr);
    EXPECT_EQ(sword->layer(), 0);
}

}  // namespace
