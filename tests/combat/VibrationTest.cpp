// Vibration on hurt: damage through the player's own parts buzzes the device while the
// vibration switch is on; enemies' damage never does, and a device without a vibrator is fine.
#include <gtest/gtest.h>

#include "engine/platform/DeviceVibration.h"
#include "tests/combat/CombatFixture.h"
#include "tests/support/CaseName.h"

using namespace engine;
using combat_test::CombatWorld;

namespace {

struct CountingVibrator : DeviceVibration {
    int buzzes = 0;
    void vibrate() override { ++buzzes; }
};

struct Hurt {
    const char* name;
    bool vibration;   // BadLogic.isVibration
    bool playerPart;  // the hurt part belongs to the player's fighter
    bool slowRoute;   // through changeHealth (with slow motion, sound, vibration)
    int buzzes;
};

class Vibration : public ::testing::TestWithParam<Hurt> {};

TEST_P(Vibration, FollowsTheSwitchOnThePlayersDamage) {
    const Hurt& c = GetParam();
    CombatWorld w;
    CountingVibrator vibrator;
    w.engine.setService<DeviceVibration>(&vibrator);
    w.engine.beginConstruction();
    GameObject* root = c.playerPart ? w.fighter("Player", "Player", layers::Player1, {0.0f, 0.0f})
                                    : w.fighter("Enemy", "Enemy", layers::Enemy1, {0.0f, 0.0f});
    SwapColorOnHit* part = w.addPart(root, {"part", "BODY", "", {0.0f, 0.0f}});
    w.finish(root, 100);
    w.engine.endConstruction();
    w.engine.frame();
    BadLogic::isVibration = c.vibration;
    if (c.slowRoute) {
        part->changeHealth(1);
    } else {
        part->changeHealthNotSlow(1);
    }
    EXPECT_EQ(vibrator.buzzes, c.buzzes);
    w.engine.setService<DeviceVibration>(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Hits, Vibration,
                         ::testing::Values(Hurt{"PlayerSwitchOn", true, true, true, 1},
                                           Hurt{"PlayerSwitchOff", false, true, true, 0},
                                           Hurt{"EnemySwitchOn", true, false, true, 0},
                                           Hurt{"PlayerWithoutSlowMotion", true, true, false, 0}),
                         testing_support::CaseName{});

TEST(VibrationWithoutDevice, APlayerHitDoesNothingMore) {
    CombatWorld w;
    w.engine.beginConstruction();
    GameObject* root = w.fighter("Player", "Player", layers::Player1, {0.0f, 0.0f});
    SwapColorOnHit* part = w.addPart(root, {"part", "BODY", "", {0.0f, 0.0f}});
    HealthScript* health = w.finish(root, 100);
    w.engine.endConstruction();
    w.engine.frame();
    BadLogic::isVibration = true;
    part->changeHealth(1);
    EXPECT_EQ(health->dame, 1);
}

}  // namespace
