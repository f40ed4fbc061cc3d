// Enemy steering on a headless engine at 60 frames a second: an enemy reduced to its root
// (movement and steering, no body, so nothing moves unless the test moves it) chasing a
// stand-in player whose centre point the test places.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "fighters/EnemyMovement.h"
#include "fighters/FighterHealth.h"
#include "fighters/MovementScript.h"
#include "frame/Vocabulary.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float kRange = 3.0f;
constexpr int kFramesPerSecond = 60;

struct StandInHealth : FighterHealth {
    int perHealthLeft() const override { return deathed ? 0 : 100; }
    void resetDame() override {}
    void RevivePlayer() override { deathed = false; }
};

struct EnemyScene {
    testing_support::QuietLog quiet;
    engine::Engine engine;
    GameObject* player = nullptr;
    GameObject* followPoint = nullptr;
    StandInHealth* playerHealth = nullptr;
    GameObject* enemy = nullptr;
    MovementScript* movement = nullptr;
    EnemyMovement* steering = nullptr;

    // The player's centre point at `follow`, its root at `root`; the enemy's centre at the origin.
    explicit EnemyScene(Vec2 follow, bool boxer = false, Vec2 root = {0.0f, 20.0f}) {
        registerVocabulary(engine);
        engine.beginConstruction();
        player = engine.createObject("Player");
        player->setTag(tags::Player);
        player->transform().setPosition(root);
        playerHealth = player->addComponent<StandInHealth>();
        followPoint = engine.createObject(std::string(names::FollowPoint), player);
        followPoint->transform().setPosition(follow);
        enemy = engine.createObject("Enemy");
        enemy->setTag(tags::Enemy);
        engine.createObject(std::string(names::CenterPoint), enemy);
        movement = enemy->addComponent<MovementScript>();
        steering = enemy->addComponent<EnemyMovement>();
        steering->movement = movement;
        steering->rangeAttack = kRange;
        steering->modeBoxer = boxer;
        engine.endConstruction();
    }
    Vec2 steer() const { return {movement->h, movement->v}; }
    void seconds(double s) { engine.runFrames(static_cast<int>(std::lround(s * kFramesPerSecond))); }
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

struct RangeCase {
    const char* name;
    float distance;  // player straight to the right, this far from the enemy's centre
    Vec2 steering;   // from the second frame on
};

class Range : public ::testing::TestWithParam<RangeCase> {};

// The first frame still counts as in range (nothing measured yet), so every enemy starts by
// backing off; from the second frame the measured distance decides.
TEST_P(Range, DecidesBetweenApproachAndBackOff) {
    EnemyScene scene({GetParam().distance, 0.0f});
    scene.engine.frame();
    expectNear(scene.steer(), {-1.0f, 0.0f});
    scene.engine.frame();
    expectNear(scene.steer(), GetParam().steering);
    EXPECT_FLOAT_EQ(scene.steering->measuredDistance(), GetParam().distance);
}

INSTANTIATE_TEST_SUITE_P(EnemyMovement, Range,
                         ::testing::Values(RangeCase{"Inside", 2.0f, {-1.0f, 0.0f}},
                                           RangeCase{"ExactlyAtRangeBacksOff", kRange, {-1.0f, 0.0f}},
                                           RangeCase{"Beyond", 3.01f, {1.0f, 0.0f}}),
                         testing_support::CaseName());

struct PatternCase {
    const char* name;
    Vec2 player;
    Vec2 retreat;   // 0.25 s into the pattern
    Vec2 sideStep;  // 1 s into the pattern
};

class Pattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(Pattern, RetreatsThenSideStepsByMirroringTheSmallerComponent) {
    EnemyScene scene(GetParam().player);
    scene.seconds(0.5);
    scene.steering->switchDirection();
    scene.seconds(0.25);
    expectNear(scene.steer(), GetParam().retreat);
    scene.seconds(0.75);
    expectNear(scene.steer(), GetParam().sideStep);
}

constexpr float kDiag = 0.70710677f;
INSTANTIATE_TEST_SUITE_P(
    EnemyMovement, Pattern,
    ::testing::Values(PatternCase{"PlayerToTheRight", {5.0f, 0.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}},
                      PatternCase{"PlayerUpRightAt45", {4.0f, 4.0f}, {-kDiag, -kDiag}, {kDiag, -kDiag}},
                      PatternCase{"PlayerSteeplyAbove", {1.0f, 3.0f}, {-0.31622776f, -0.9486833f},
                                  {-0.31622776f, 0.9486833f}},
                      PatternCase{"PlayerCloseToTheLeft", {-1.0f, 0.5f}, {0.8944272f, -0.4472136f},
                                  {-0.8944272f, -0.4472136f}}),
    testing_support::CaseName());

// One letter per 0.1 s of real time, read halfway through each tenth so that no reading
// falls on the end of a wait: 'E' evasive pattern running, 'B' blocked, '.' free.
std::string timeline(EnemyScene& scene, double seconds, const std::vector<double>& callsAt) {
    std::string out;
    std::size_t next = 0;
    const int frames = static_cast<int>(std::lround(seconds * kFramesPerSecond));
    for (int f = 0; f < frames; ++f) {
        double now = f / static_cast<double>(kFramesPerSecond);
        if (next < callsAt.size() && now + 1e-9 >= callsAt[next]) {
            scene.steering->switchDirection();
            ++next;
        }
        scene.engine.frame();
        if (f % 6 == 2) out += scene.steering->evading() ? 'E' : scene.steering->switchBlocked() ? 'B' : '.';
    }
    return out;
}

std::string letters(int evading, int blocked, int free) {
    return std::string(evading, 'E') + std::string(blocked, 'B') + std::string(free, '.');
}

struct TimingCase {
    const char* name;
    float timeScale;
};

class PatternTiming : public ::testing::TestWithParam<TimingCase> {};

// A second call 1 s in changes nothing; a call 5.6 s in, after the block has lifted, starts
// a second pattern. The waits are real time, so slow motion does not stretch them.
TEST_P(PatternTiming, OnePatternPerFiveAndAHalfRealSeconds) {
    EnemyScene scene({10.0f, 0.0f});
    scene.engine.frame();
    scene.engine.time().setTimeScale(GetParam().timeScale);
    std::string seen = timeline(scene, 7.5, {0.0, 1.0, 5.6});
    EXPECT_EQ(seen, letters(15, 40, 1) + letters(15, 4, 0));
}

INSTANTIATE_TEST_SUITE_P(EnemyMovement, PatternTiming,
                         ::testing::Values(TimingCase{"NormalSpeed", 1.0f}, TimingCase{"SlowMotion", 0.05f}),
                         testing_support::CaseName());

TEST(EnemyMovement, KeepsItsLastSteeringOnceThePlayerIsDead) {
    EnemyScene scene({10.0f, 0.0f});
    scene.seconds(0.5);
    expectNear(scene.steer(), {1.0f, 0.0f});
    scene.playerHealth->deathed = true;
    scene.followPoint->transform().setPosition(Vec2{0.0f, -10.0f});
    scene.steering->switchDirection();
    scene.seconds(1.0);
    expectNear(scene.steer(), {1.0f, 0.0f});
}

// In the boxer mode the enemy chases the player's root, not the centre point; within range
// it asks for the evasive pattern instead of backing off, and is turned but not accelerated.
TEST(EnemyMovement, BoxerModeChasesTheRootAndEvadesWithinRange) {
    EnemyScene scene({0.0f, 20.0f}, true, {2.0f, 0.0f});
    scene.engine.frame();
    EXPECT_TRUE(scene.steering->evading()) << "in range from the start";
    EXPECT_TRUE(scene.movement->inranger);
    scene.seconds(0.25);
    expectNear(scene.steer(), {-1.0f, 0.0f});
    // After the pattern, while blocked, the enemy in range writes no steering.
    scene.seconds(2.0);
    EXPECT_FALSE(scene.steering->evading());
    scene.movement->setHV(0.25f, 0.5f);
    scene.engine.frame();
    expectNear(scene.steer(), {0.25f, 0.5f});
    // Out of range it approaches at full acceleration again.
    scene.player->transform().setPosition(Vec2{0.0f, 6.0f});
    scene.engine.runFrames(2);
    expectNear(scene.steer(), {0.0f, 1.0f});
    EXPECT_FALSE(scene.movement->inranger);
}

TEST(EnemyMovement, OutsideTheBoxerModeLeavesTheAccelerationAlone) {
    EnemyScene scene({1.0f, 0.0f});
    scene.engine.runFrames(3);
    EXPECT_FALSE(scene.movement->inranger);
    EXPECT_FALSE(scene.steering->evading());
}

// A light push asks for the pattern even when its own lock suppresses the push.
TEST(EnemyMovement, ALightPushStartsThePatternAlsoWhileThePushIsLocked) {
    EnemyScene scene({10.0f, 0.0f});
    scene.engine.frame();
    scene.movement->addForceFixAI = true;
    scene.movement->add_force_FixAI({1.0f, 0.0f});
    EXPECT_TRUE(scene.steering->evading());
}

// A pooled enemy may be switched off in the middle of a pattern; the pattern's routine dies
// with it, and the enemy can evade again once it is back.
TEST(EnemyMovement, AnEnemySwitchedOffMidPatternEvadesAgainWhenBack) {
    EnemyScene scene({10.0f, 0.0f});
    scene.engine.frame();
    scene.steering->switchDirection();
    scene.seconds(0.25);
    scene.enemy->setActive(false);
    scene.seconds(1.0);
    scene.enemy->setActive(true);
    scene.engine.frame();
    expectNear(scene.steer(), {1.0f, 0.0f});
    scene.steering->switchDirection();
    EXPECT_TRUE(scene.steering->evading());
    scene.seconds(1.6);
    EXPECT_FALSE(scene.steering->evading());
}

// Spawners run the start-up right after making an enemy; the engine's own call later is
// skipped, so the enemy keeps the player it found first.
TEST(EnemyMovement, TheStartUpRunsOnce) {
    EnemyScene scene({10.0f, 0.0f});
    scene.steering->start();
    scene.player->setTag("Untagged");
    GameObject* other = scene.engine.createObject("Other");
    other->setTag(tags::Player);
    other->addComponent<StandInHealth>();
    scene.engine.createObject(std::string(names::FollowPoint), other)->transform().setPosition(Vec2{-10.0f, 0.0f});
    scene.engine.runFrames(2);
    expectNear(scene.steer(), {1.0f, 0.0f});
}

TEST(EnemyMovement, WithoutAPlayerTheEnemyStandsStillAndSaysWhy) {
    EnemyScene scene({10.0f, 0.0f});
    scene.player->setTag("Untagged");
    scene.engine.runFrames(3);
    expectNear(scene.steer(), {0.0f, 0.0f});
    EXPECT_TRUE(engine::Log::contains("no object is tagged \"Player\""));
}

}  // namespace
