/*
 * Checks how a fighter's movement turns, accelerates, flips gravity and launches its bodies, using
 * one main body and one limb instead of a whole fighter. The shared fixture builds the pair, and
 * each test runs a first frame so that start-up is over, then sets the stick or launches and
 * counts frames at 60 a second. Expected values follow from those counts. The game speed is a
 * static copied at the start of play, so a test that needs another value sets it before the first
 * frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/MovementScript.h"
#include "frame/BadLogic.h"
#include "frame/MatchEvents.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"

using namespace engine;

namespace {

// A fighter reduced to its main body and one limb, on a headless engine at 60 frames/s.
struct LoneBody : ::testing::Test {
    // Declared before the engine, so it is destroyed after it and the log stays quiet during the
    // engine's teardown as well.
    testing_support::QuietLog quiet;
    Engine engine;
    MovementScript* movement = nullptr;
    Rigidbody2D* body = nullptr;
    Rigidbody2D* limb = nullptr;

    // Places the fighter below the gravity line at y = 0. The top speed of 5 and the lock time of
    // one second set here are what the tests' expected numbers are based on.
    void SetUp() override {
        BadLogic::speedVelocity = 0.0f;
        GameObject* root = engine.createObject("fighter");
        root->transform().setPosition(Vec2{0.0f, -3.0f});
        body = root->addComponent<Rigidbody2D>();
        root->addComponent<BoxCollider2D>();
        GameObject* arm = engine.createObject("arm", root);
        arm->transform().setLocalPosition({3.0f, 0.0f, 0.0f});
        limb = arm->addComponent<Rigidbody2D>();
        arm->addComponent<BoxCollider2D>();
        movement = root->addComponent<MovementScript>();
        movement->rigi2d = body;
        movement->moveSpeed = 5.0f;
        movement->power = 100.0f;
        movement->timeLockControl = 1.0f;
    }
    // The game speed is static and outlives the fixture, so it is put back for the tests that
    // follow.
    void TearDown() override { BadLogic::speedVelocity = 0.0f; }
    // Without gravity, velocity comes from steering and launches alone, whichever way the gravity
    // scales point.
    void weightless() { engine::PhysicsWorld::of(engine).setGravity({0.0f, 0.0f}); }
    // Frames until the launch lock ends, counted from now.
    int framesUntilUnlocked(int limit) {
        // The frame runs before the check, so the smallest result is 1; -1 means the lock
        // outlasted the limit.
        for (int i = 1; i <= limit; ++i) {
            engine.frame();
            if (!movement->launchLocked()) return i;
        }
        return -1;
    }
};

struct TurnCase {
    const char* name;
    float h, v;
    float degreesPerSecond;
};

// Takes the parameter through the interface class because LoneBody already derives from Test;
// TestWithParam would add a second Test base.
class TurningRates : public LoneBody, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurningRates, FollowTheStickDirection) {
    weightless();
    const TurnCase& c = GetParam();
    movement->inranger = true;  // turning only
    engine.frame();
    float before = body->rotation();
    movement->h = c.h;
    movement->v = c.v;
    engine.runFrames(60);  // one second of game time
    // The rate equals the angle of the stick direction in degrees: up is 90, left 180, down -90.
    // Right is angle 0 and does not turn the body.
    EXPECT_NEAR(body->rotation() - before, c.degreesPerSecond, 0.5f);
}

// Makes GoogleTest print the case by its name instead of its raw bytes.
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Stick, TurningRates,
                         ::testing::Values(TurnCase{"right", 1, 0, 0.0f}, TurnCase{"up", 0, 1, 90.0f},
                                           TurnCase{"left", -1, 0, 180.0f}, TurnCase{"down", 0, -1, -90.0f}),
                         testing_support::CaseName{});

TEST_F(LoneBody, GravityTurnsRoundAtTheLineAndNotOnIt) {
    struct Case {
        float y;
        bool up;
        float part, main;
    };
    engine.frame();
    // The case on the line comes after the one above it, so it shows that y = 0 turns gravity back
    // down instead of keeping the previous direction.
    for (const Case& c : {Case{-2.0f, false, 1, 2}, Case{2.0f, true, -1, -2}, Case{0.0f, false, 1, 2}}) {
        body->setPosition({0.0f, c.y});
        limb->setPosition({1.0f, c.y});
        movement->checkGravity();
        EXPECT_EQ(movement->isUp(), c.up) << "y=" << c.y;
        EXPECT_FLOAT_EQ(limb->gravityScale(), c.part) << "y=" << c.y;
        EXPECT_FLOAT_EQ(body->gravityScale(), c.main) << "y=" << c.y;
    }
    // Crossing the line while steering switches every body, the main one twice as strong.
    body->setPosition({0.0f, 0.5f});
    engine.frame();
    EXPECT_TRUE(movement->isUp());
    EXPECT_FLOAT_EQ(limb->gravityScale(), -1.0f);
    EXPECT_FLOAT_EQ(body->gravityScale(), -2.0f);
    body->setPosition({0.0f, -0.5f});
    engine.frame();
    EXPECT_FALSE(movement->isUp());
    EXPECT_FLOAT_EQ(body->gravityScale(), 2.0f);
}

// The steering speed grows once a frame by the game speed copied at the start of play, a
// tenth while none was copied, and stops growing at the top speed (5 here).
struct GrowthCase {
    const char* name;
    float gameSpeed;
    int frames;  // after the first
    float speed;
};

class SteeringSpeedGrowth : public LoneBody, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(SteeringSpeedGrowth, FollowsTheGameSpeed) {
    const GrowthCase& c = GetParam();
    // Has to come before the first frame, which copies it.
    BadLogic::speedVelocity = c.gameSpeed;
    weightless();
    engine.frame();
    movement->h = 1.0f;
    engine.runFrames(c.frames);
    // The first frame counts too, so the speed is (frames + 1) times the growth: 11 x 0.1 = 1.1, 4
    // x 1 = 4, 6 x 0.5 = 3. For the capped case 11 x 1 is cut to 5.
    EXPECT_NEAR(movement->steeringSpeed(), c.speed, 1e-4f);
}

void PrintTo(const GrowthCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Speeds, SteeringSpeedGrowth,
                         ::testing::Values(GrowthCase{"NoneCopiedCountsAsATenth", 0.0f, 10, 1.1f},
                                           GrowthCase{"GameSpeedOne", 1.0f, 3, 4.0f},
                                           GrowthCase{"StopsAtTheTopSpeed", 1.0f, 10, 5.0f},
                                           GrowthCase{"SlowerGameSpeed", 0.5f, 5, 3.0f}),
                         testing_support::CaseName{});

TEST_F(LoneBody, LaunchesInsideTheCooldownAreDroppedAndDoNotExtendTheLock) {
    weightless();
    engine.frame();
    movement->add_force({1.0f, 0.0f});
    engine.runFrames(6);  // 0.1 s
    Vec2 velocityBefore = body->velocity();
    movement->add_force({-1.0f, 0.0f});
    engine.frame();
    // The second launch points the other way, so had it applied, it would have worked against the
    // first; the direction of travel must stay the same.
    EXPECT_EQ(body->velocity().x > 0.0f, velocityBefore.x > 0.0f) << "the second launch applied no force";
    // The lock ends one whole second after the first launch.
    EXPECT_EQ(framesUntilUnlocked(200), 60 - 7);
}

// Only a launch that throws the fighter is told: one inside the cooldown is not.
TEST_F(LoneBody, EachAppliedLaunchIsToldOnTheMatchChannel) {
    weightless();
    engine.frame();
    std::vector<ObjectId> thrown;
    MatchEvents::of(engine)->subscribe<match::FighterLaunched>(
        *movement, Reaction::Camera, [&](const match::FighterLaunched& e) { thrown.push_back(e.fighter); });
    movement->add_force({1.0f, 0.0f});
    movement->add_force({-1.0f, 0.0f});
    // Half a second outlasts the 0.2 s cooldown, so the third launch applies. Three calls
    // therefore give two events.
    engine.runFrames(30);
    movement->add_force({0.0f, 1.0f});
    engine.frame();
    EXPECT_EQ(thrown, (std::vector<ObjectId>{movement->gameObject().instanceId(), movement->gameObject().instanceId()}));
}

TEST_F(LoneBody, TwoLaunchesOutsideTheCooldownBothApplyAndTheLockWaitsAnotherSecond) {
    weightless();
    engine.frame();
    movement->add_force({1.0f, 0.0f});
    engine.runFrames(18);  // 0.3 s
    float afterFirst = body->velocity().x;
    movement->add_force({1.0f, 0.0f});
    engine.runFrames(2);
    // Eighteen frames are past the twelve of the cooldown. Both launches push the same way, so the
    // speed has to grow clearly rather than merely persist.
    EXPECT_GT(body->velocity().x, afterFirst * 1.5f) << "the second launch applied";
    // The first one-second wait saw a launch, so the lock lasts two seconds from the first.
    EXPECT_EQ(framesUntilUnlocked(300), 120 - 20);
}

TEST_F(LoneBody, LaunchLockFollowsGameTimeCooldownFollowsRealTime) {
    weightless();
    engine.time().setTimeScale(0.25f);
    // Keeps the physics step close to the game time one frame now covers, 1/240 s or about 0.0042
    // s.
    engine.time().setFixedDeltaTime(0.005f);
    engine.frame();
    movement->add_force({0.0f, 1.0f});
    int cooldownFrames = 0;
    // The frame limit ends the loop if the cooldown never lifts, so the test fails instead of
    // hanging.
    while (movement->launchCooldown() && cooldownFrames < 1000) {
        engine.frame();
        ++cooldownFrames;
    }
    EXPECT_EQ(cooldownFrames, 12) << "0.2 s of real time";
    // At a quarter of normal speed one game second takes 240 frames, and the cooldown loop has
    // already used 12 of them.
    EXPECT_EQ(framesUntilUnlocked(400), 240 - 12) << "1 s of game time is 4 s of real time";
}

TEST_F(LoneBody, SteeringWhileTimeIsFrozenBuildsVelocityButNoTurn) {
    engine.frame();
    // Frozen only after the first frame, so start-up has run at normal speed.
    engine.time().setTimeScale(0.0f);
    float rotation = body->rotation();
    movement->h = -1.0f;
    movement->v = 1.0f;
    engine.runFrames(30);
    EXPECT_FLOAT_EQ(body->rotation(), rotation);
    // The cap of 5 may be overshot by the last increase, so the check allows a band from 4.9 to
    // 5.5.
    EXPECT_GE(body->velocity().x, -5.5f);
    EXPECT_LT(body->velocity().x, -4.9f) << "raised until past the cap";
    EXPECT_GT(body->velocity().y, 4.9f);
    EXPECT_FLOAT_EQ(body->position().y, -3.0f) << "nothing moves while time is frozen";
}

}  // namespace
