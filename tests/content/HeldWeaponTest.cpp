// Arming a fighter at the start: each weapon put into an enemy's hand is taken by the arm's
// weapon holder on the first physics steps, as a real held weapon (used, welded under the
// arm), without hurting the fighter that takes it; a fighter without a holder gets nothing.
#include "content/HeldWeapon.h"

#include <gtest/gtest.h>

#include "combat/HealthScript.h"
#include "combat/PickUpWeapon.h"
#include "combat/StickWeaponScript.h"
#include "content/ArenaScenes.h"
#include "content/EnemyVariants.h"
#include "content/WeaponTemplates.h"
#include "tests/fighters/FighterFixture.h"

namespace {

using HeldWeapon = FighterFixture;

// One enemy per weapon, in a row far enough apart that no two reach each other.
TEST_F(HeldWeapon, TheHolderTakesEveryWeaponAtTheStartUnhurt) {
    buildArena(engine, {40.0f, 10.0f});
    std::vector<std::pair<engine::GameObject*, engine::GameObject*>> armed;
    float x = -32.0f;
    for (std::string_view name : weaponTemplateNames()) {
        FighterSettings settings = inEnemySlot(enemyFighter(*enemyVariant("strong")), static_cast<int>(armed.size()));
        engine::GameObject* fighter = spawn(settings, {x, -7.5f});
        x += 8.0f;
        armed.emplace_back(fighter, putInHand(engine, *fighter, name));
        ASSERT_NE(armed.back().second, nullptr) << name;
    }
    engine.runFrames(120);
    for (auto [fighter, weapon] : armed) {
        const std::string& name = weapon->name();
        auto* stick = weapon->getComponent<StickWeaponScript>();
        ASSERT_NE(stick, nullptr) << name;
        EXPECT_TRUE(stick->used) << name;
        auto* holder = dynamic_cast<PickUpWeapon*>(stick->holder());
        ASSERT_NE(holder, nullptr) << name;
        EXPECT_TRUE(holder->picked) << name;
        EXPECT_EQ(weapon->parent(), &holder->gameObject()) << name;
        EXPECT_TRUE(weapon->isChildOf(*fighter)) << name;
        EXPECT_EQ(fighter->getComponent<HealthScript>()->dame, 0) << name << " hurt the fighter taking it";
    }
}

TEST_F(HeldWeapon, AFighterWithoutAHolderGetsNothing) {
    buildArena(engine);
    engine::GameObject* plain = engine.createObject("Crate");
    EXPECT_EQ(putInHand(engine, *plain, "Sword"), nullptr);
    EXPECT_EQ(engine.find("Sword"), nullptr);
}

}  // namespace
