// A fighter's health bar: the share of health it shows after hits, the lighter segment that
// drains down to it over 0.4 s of real time (slowed game time or not), and the full bar a
// revival brings back.
#include <gtest/gtest.h>

#include <vector>

#include "combat/HealthBar.h"
#include "combat/HealthScript.h"
#include "content/ArenaScenes.h"
#include "content/EnemyVariants.h"
#include "content/SideLooks.h"
#include "fighters/PlayerMovement.h"
#include "tests/fighters/FighterFixture.h"
#include "tests/support/CaseName.h"

namespace {

constexpr int kDrainFrames = 24;  // 0.4 s at 60 frames a second

struct FractionCase {
    const char* name;
    int health;
    std::vector<int> hits;
    float fraction;
};

struct HealthBarFixture : FighterFixture {
    HealthScript* health = nullptr;
    HealthBar* bar = nullptr;

    void spawnPlayer(int healthPoints = 10) {
        FighterSettings settings = playerFighter();
        settings.health = healthPoints;
        engine::GameObject* root = spawn(settings, {-5.0f, -7.5f});
        health = root->getComponent<HealthScript>();
        bar = root->getComponent<HealthBar>();
        engine.runFrames(2);
    }
};

struct HealthBarFraction : HealthBarFixture, ::testing::WithParamInterface<FractionCase> {};

TEST_P(HealthBarFraction, ShowsHealthLeftAfterTheHits) {
    const FractionCase& c = GetParam();
    spawnPlayer(c.health);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->fraction(), 1.0f);
    for (int hit : c.hits) {
        health->changeHealth(hit);
        engine.frame();
    }
    EXPECT_FLOAT_EQ(bar->fraction(), c.fraction);
    engine.runFrames(kDrainFrames + 1);
    EXPECT_FLOAT_EQ(bar->lost(), c.fraction) << "the drained segment has shrunk to the health left";
    BadLogic::lose = false;
}

INSTANTIATE_TEST_SUITE_P(Hits, HealthBarFraction,
                         ::testing::Values(FractionCase{"TwoThenOne", 10, {2, 1}, 0.7f},
                                           FractionCase{"OneOfThirty", 30, {3}, 0.9f},
                                           FractionCase{"ExactlyDead", 10, {4, 6}, 0.0f},
                                           FractionCase{"BeyondDeath", 10, {8, 5}, 0.0f}),
                         testing_support::CaseName{});

TEST_F(HealthBarFixture, TheLostSegmentDrainsOverFourTenthsOfARealSecond) {
    spawnPlayer();
    health->changeHealth(5);
    engine.frame();
    EXPECT_GT(bar->lost(), 0.95f) << "the segment starts where the bar stood";
    engine.time().setTimeScale(0.05f);  // a hit's slow motion: real time drives the drain
    engine.runFrames(kDrainFrames / 2 - 1);
    EXPECT_NEAR(bar->lost(), 0.75f, 0.03f) << "halfway after 0.2 s of real time";
    // A hit while it drains keeps one segment, now shrinking to the new share.
    health->changeHealth(2);
    engine.frame();
    EXPECT_FLOAT_EQ(bar->fraction(), 0.3f);
    EXPECT_NEAR(bar->lost(), 0.75f, 0.03f);
    engine.runFrames(kDrainFrames);
    EXPECT_FLOAT_EQ(bar->lost(), 0.3f);
}

TEST_F(HealthBarFixture, APausedFightHoldsTheDrain) {
    spawnPlayer();
    health->changeHealth(5);
    engine.runFrames(3);
    float held = bar->lost();
    engine.time().setTimeScale(0.0f);
    engine.runFrames(60);
    EXPECT_FLOAT_EQ(bar->lost(), held);
    engine.time().setTimeScale(1.0f);
    engine.runFrames(kDrainFrames);
    EXPECT_FLOAT_EQ(bar->lost(), 0.5f);
}

TEST_F(HealthBarFixture, ARevivalFillsTheBarAgain) {
    spawnPlayer();
    health->changeHealth(health->health);
    engine.runFrames(10);
    ASSERT_TRUE(health->deathed);
    EXPECT_FALSE(bar->alive());
    EXPECT_FLOAT_EQ(bar->fraction(), 0.0f);
    PlayerMovement::Instance->revivePlayer();
    engine.runFrames(32);  // the revival puts the body together after half a real second
    EXPECT_FLOAT_EQ(bar->fraction(), 1.0f);
    EXPECT_FLOAT_EQ(bar->lost(), 1.0f) << "no segment drains upwards";
    engine.runFrames(7 * 60);
    EXPECT_TRUE(bar->alive()) << "the revived fighter fights on";
    BadLogic::lose = false;
}

// The enemies' bars hang over them; the boss's is the wide one; the players' are the HUD's.
TEST_F(HealthBarFixture, EnemiesCarryOverheadBarsTheBossAWideOne) {
    buildArena(engine);
    auto barOf = [this](const FighterSettings& settings, engine::Vec2 hip) {
        return spawn(settings, hip)->getComponent<HealthBar>();
    };
    HealthBar* player = barOf(playerFighter(), {-5.0f, -7.5f});
    HealthBar* normal = barOf(enemyFighter(*enemyVariant("normal")), {5.0f, -7.5f});
    HealthBar* boss = barOf(enemyFighter(*enemyVariant("boss")), {5.0f, 7.5f});
    HealthBar* second = barOf(opponentFighter(FighterControl::SecondPlayer), {0.0f, 7.5f});
    engine.runFrames(2);
    EXPECT_FALSE(player->overhead);
    EXPECT_FALSE(second->overhead);
    EXPECT_TRUE(normal->overhead);
    EXPECT_FALSE(normal->wide);
    EXPECT_TRUE(boss->overhead);
    EXPECT_TRUE(boss->wide);
    // Beyond the head: above a fighter on the floor, below one on the ceiling.
    EXPECT_GT(normal->overheadPoint().y, normal->transform().position().y);
    EXPECT_LT(boss->overheadPoint().y, boss->transform().position().y);
    EXPECT_EQ(normal->colour(), sideLook(SideRole::Normal).fill);
}

}  // namespace
