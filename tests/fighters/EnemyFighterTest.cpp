// Enemy fighters made from the named variants: what each variant sets on the fighter, the
// lookup by name, and a whole enemy closing in on the player in the arena.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/HealthScript.h"
#include "content/EnemyVariants.h"
#include "engine/core/Log.h"
#include "fighters/EnemyMovement.h"
#include "frame/SetupScript.h"
#include "tests/fighters/FighterFixture.h"

using namespace engine;

namespace {

// The variants are spawned in one world, six units apart from x = -12, so each is checked while
// the earlier ones are still there.
TEST_F(FighterFixture, EveryVariantSetsUpASteeredEnemy) {
    float x = -12.0f;
    for (const EnemyVariant& variant : enemyVariants()) {
        SCOPED_TRACE(variant.name);
        // Compares addresses, not contents: the lookup has to return the element of the shared
        // list itself. Two variants with the same name would fail here, as one of them could not
        // be found.
        ASSERT_EQ(enemyVariant(variant.name), &variant);
        GameObject* enemy = spawn(enemyFighter(variant), {x, -7.0f});
        x += 6.0f;
        EXPECT_TRUE(enemy->compareTag(tags::Enemy));
        EXPECT_EQ(enemy->getComponent<SetupScript>()->nameLayer_body, tags::Enemy);
        EXPECT_EQ(enemy->getComponent<SetupScript>()->colorNormal, sideLook(variant.look).fill);
        EXPECT_EQ(enemy->getComponent<SetupScript>()->ratioAttack, variant.ratioAttack);
        EXPECT_EQ(enemy->getComponent<HealthScript>()->health, variant.health);
        EXPECT_EQ(movementOf(enemy)->power, variant.power);
        EXPECT_EQ(movementOf(enemy)->moveSpeed, variant.moveSpeed);
        auto* steering = enemy->getComponent<EnemyMovement>();
        // Asserted rather than expected, because the lines below dereference the pointer.
        ASSERT_NE(steering, nullptr);
        EXPECT_EQ(steering->movement.get(), movementOf(enemy));
        EXPECT_EQ(steering->rangeAttack, variant.rangeAttack);
    }
    // Weakest first: each variant lasts longer than the one before.
    for (std::size_t i = 1; i < enemyVariants().size(); ++i) {
        EXPECT_GT(enemyVariants()[i].health, enemyVariants()[i - 1].health);
    }
}

TEST(EnemyVariants, AnUnknownNameIsAbsentAndLogged) {
    // Clears earlier lines, so the messages found below come from this lookup.
    testing_support::QuietLog quiet;
    EXPECT_EQ(enemyVariant("Normal"), nullptr) << "names are matched exactly";
    EXPECT_TRUE(Log::contains("Unknown enemy variant \"Normal\""));
    EXPECT_TRUE(Log::contains("\"boss\""));
}

TEST_F(FighterFixture, AnEnemyClosesInOnTheIdlePlayer) {
    buildArena(engine);
    FighterSettings player;
    player.control = FighterControl::Idle;
    spawn(player, {-8.0f, -7.0f});
    GameObject* enemy = spawn(enemyFighter(*enemyVariant("normal")), {8.0f, -7.0f});
    auto* steering = enemy->getComponent<EnemyMovement>();
    // An enemy has measured nothing in its first frame, so the starting distance is read after the
    // second. The two spawn 16 units apart, hence the check for more than 15.
    engine.runFrames(2);
    const float start = steering->measuredDistance();
    float closest = start;
    for (int i = 0; i < 300; ++i) {
        engine.frame();
        // Keeps the smallest distance of the five seconds, not the last one, because an enemy
        // within its range backs off again.
        closest = std::min(closest, steering->measuredDistance());
    }
    EXPECT_GT(start, 15.0f);
    EXPECT_LT(closest, 2.0f * steering->rangeAttack);
}

// Two enemies that bump into each other push each other apart lightly, and each push makes
// the pushed enemy start its evasive pattern.
TEST_F(FighterFixture, EnemiesThatBumpIntoEachOtherStartEvading) {
    buildArena(engine);
    FighterSettings player;
    player.control = FighterControl::Idle;
    spawn(player, {-12.0f, -7.0f});
    std::vector<EnemyMovement*> steering;
    // The enemies start 1.5 units apart, both to the right of the player, so chasing it sends them
    // the same way.
    const Vec2 hips[] = {{4.0f, -7.0f}, {5.5f, -7.0f}};
    for (int i = 0; i < 2; ++i) {
        FighterSettings settings = enemyFighter(*enemyVariant("normal"));
        settings.name = "Enemy" + std::to_string(i + 1);
        settings.layer = std::string(i == 0 ? layers::Enemy1 : layers::Enemy2);
        steering.push_back(spawn(settings, hips[i])->getComponent<EnemyMovement>());
    }
    bool evaded[2] = {false, false};
    for (int i = 0; i < 120; ++i) {
        engine.frame();
        // Remembers whether each enemy has evaded at any frame. A pattern ends after about 1.5 s,
        // so one that began early would be missed by a single reading after the full two seconds.
        for (int k = 0; k < 2; ++k) evaded[k] = evaded[k] || steering[k]->evading();
    }
    EXPECT_TRUE(evaded[0]);
    EXPECT_TRUE(evaded[1]);
}

}  // namespace
