// Slow motion: the frozen opening and its zoom, the hit and death slow-downs with their
// debounced checks, the physics step that follows the time scale, the zoom drives, and the
// time scale's changes told on the match channel.
#include <vector>

#include "frame/MatchEvents.h"
#include "tests/presentation/PresentationFixture.h"
#include "tests/support/CaseName.h"

using namespace engine;
using presentation_test::kFrame;
using presentation_test::PresentationFixture;
using presentation_test::SlowMotionSettings;

namespace {

struct HitsCase {
    const char* name;
    std::vector<int> hitFrames;  // frames after the first hit at which a hit arrives
    double endsAfter;            // real seconds from the first hit to the end of the slow-down
};

class HitSlowDown : public PresentationFixture, public ::testing::WithParamInterface<HitsCase> {};

// Hits come between frames, as from a contact of the frame before. The slow-down ends in the
// first check (every 0.2 real seconds from the first hit) that saw no new hit, and the frame
// after it runs at normal speed again.
TEST_P(HitSlowDown, LastsUntilAQuietCheckPeriod) {
    const HitsCase& c = GetParam();
    SlowMotionScript* slow = runningSlowMotion();
    engine.runFrames(3);
    ASSERT_EQ(timeScale(), 1.0f);
    const double start = now();
    int slowDowns = 0;
    bool wasSlow = false;
    double endedAt = -1.0;
    for (int frame = 0; frame < 120 && endedAt < 0.0; ++frame) {
        for (int at : c.hitFrames) {
            if (at == frame) slow->_SlowOnHit();
        }
        engine.frame();
        if (slow->slowingDown() && !wasSlow) ++slowDowns;
        wasSlow = slow->slowingDown();
        if (timeScale() == 1.0f) {
            endedAt = now() - start;
        } else {
            EXPECT_EQ(timeScale(), 0.05f) << "frame " << frame;
        }
    }
    EXPECT_EQ(slowDowns, 1);
    EXPECT_GE(endedAt, c.endsAfter);
    EXPECT_LE(endedAt, c.endsAfter + 2.5 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Hits, HitSlowDown,
    ::testing::Values(HitsCase{"OneHit", {0}, 0.2},
                      HitsCase{"TwoHitsInOnePeriod", {0, 6}, 0.4},
                      HitsCase{"HitsEveryTenthOfASecondForASecond", {0, 6, 12, 18, 24, 30, 36, 42, 48, 54}, 1.2}),
    testing_support::CaseName{});

struct DeathCase {
    const char* name;
    bool duringTheFrame;  // from the frame's own contacts, before its per-frame calls
};

class DeathSlowDown : public PresentationFixture, public ::testing::WithParamInterface<DeathCase> {};

// The health component calls both on a death, the hit first. Whether the death comes between
// frames or from the contacts of a frame, the next whole frame runs at a hundredth.
TEST_P(DeathSlowDown, RunsOneFrameAtAHundredthThenSlowForAboutEightTenths) {
    SlowMotionScript* slow = runningSlowMotion();
    engine.runFrames(3);
    const double start = now();
    bool pending = true;
    auto die = [&] {
        slow->_SlowOnHit();
        slow->_slowOnDeath();
        pending = false;
    };
    if (GetParam().duringTheFrame) {
        engine.addInputHook([&] {
            if (pending) die();
        });
        engine.frame();
        EXPECT_FALSE(pending);
    } else {
        die();
    }
    EXPECT_EQ(timeScale(), 0.01f);
    engine.frame();
    EXPECT_FLOAT_EQ(engine.time().deltaTime(), static_cast<float>(0.01 * kFrame)) << "the frame after the death";
    EXPECT_EQ(timeScale(), 0.05f);
    engine.frame();
    EXPECT_FLOAT_EQ(engine.time().deltaTime(), static_cast<float>(0.05 * kFrame)) << "one frame only";
    double endedAt = -1.0;
    for (int frame = 0; frame < 120 && endedAt < 0.0; ++frame) {
        engine.frame();
        if (timeScale() == 1.0f) endedAt = now() - start;
    }
    EXPECT_NEAR(endedAt, 0.8, 2.5 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Deaths, DeathSlowDown,
                         ::testing::Values(DeathCase{"BetweenFrames", false}, DeathCase{"DuringTheFrame", true}),
                         testing_support::CaseName{});

TEST_F(PresentationFixture, ADeathDuringHitsLastsUntilTheHitsStop) {
    SlowMotionScript* slow = runningSlowMotion();
    engine.frame();
    const double start = now();
    slow->_SlowOnHit();
    slow->_slowOnDeath();
    double endedAt = -1.0;
    for (int frame = 0; frame < 180 && endedAt < 0.0; ++frame) {
        if (frame < 66 && frame % 6 == 0) slow->_SlowOnHit();  // up to 1.0 s
        engine.frame();
        if (timeScale() == 1.0f) endedAt = now() - start;
    }
    EXPECT_GT(endedAt, 1.1);
    EXPECT_LT(endedAt, 1.5);
}

struct StepCase {
    const char* name;
    float timeScale;  // the scene's normal speed
    bool slowed;
};

class PhysicsStep : public PresentationFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PhysicsStep, IsTheTimeScaleTimesTwoHundredths) {
    const StepCase& c = GetParam();
    SlowMotionSettings settings;
    settings.timeScale = c.timeScale;
    SlowMotionScript* slow = runningSlowMotion(settings);
    if (c.slowed) slow->_SlowOnHit();
    engine.runFrames(2);
    float expected = c.slowed ? 0.05f : c.timeScale;
    EXPECT_EQ(timeScale(), expected);
    EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime(), expected * 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Scales, PhysicsStep,
                         ::testing::Values(StepCase{"Normal", 1.0f, false}, StepCase{"HalfSpeedScene", 0.5f, false},
                                           StepCase{"HitSlowDown", 1.0f, true}),
                         testing_support::CaseName{});

TEST_F(PresentationFixture, TheFightOpensFrozenAndTheOpeningZoomRunsOnRealTime) {
    SlowMotionSettings settings;
    settings.ortgSizeNormal = 15.0f;  // (16 - 15) / 0.02 = 50 steps
    SlowMotionScript* slow = addSlowMotion(settings);
    EXPECT_EQ(camSize(), 16.0f) << "the wide shot, from creation";
    engine.frame();
    EXPECT_EQ(SlowMotionScript::Instance.get(), slow);
    EXPECT_EQ(timeScale(), 0.0f);
    slow->startCamZoom();
    int frames = 0;
    while (camSize() > 15.0f && frames < 200) {
        engine.frame();
        ++frames;
        EXPECT_EQ(timeScale(), 0.0f);
    }
    EXPECT_EQ(engine.time().time(), 0.0) << "no game time passes during the countdown";
    EXPECT_GE(frames, 50);
    EXPECT_LE(frames, 52);
    EXPECT_NEAR(camSize(), 15.0f, 0.02f);
    engine.runFrames(10);
    EXPECT_NEAR(camSize(), 15.0f, 0.02f) << "the zoom stops at the normal size";
}

// The drive comes on 0.25 real seconds after the fight starts and widens only at normal speed.
TEST_F(PresentationFixture, ZoomOutWidensAtNormalSpeedOnlyUpToTheRaisedMaximum) {
    SlowMotionSettings settings;
    settings.ortgSizeMax = 12.0f;  // 14 once started
    settings.speedZoomOut = 2.0f;
    SlowMotionScript* slow = runningSlowMotion(settings);
    slow->SetCamNormal();
    EXPECT_EQ(camSize(), 14.0f);
    camera->setOrthographicSize(10.0f);
    engine.runFrames(30);  // the drive is on from 0.25 s
    float before = camSize();
    engine.runFrames(30);
    EXPECT_NEAR(camSize() - before, 2.0f * 0.5f, 0.05f) << "2 units per game second";
    slow->_SlowOnHit();
    engine.frame();
    before = camSize();
    engine.runFrames(8);
    EXPECT_EQ(camSize(), before) << "no change while time is slowed";
    engine.runFrames(600);
    EXPECT_GE(camSize(), 14.0f);
    EXPECT_LT(camSize(), 14.0f + 2.0f * kFrame + 1e-4f);
}

TEST_F(PresentationFixture, ALookedPlayerScenePullsInOnEverySlowedFrameDownToTheMinimum) {
    SlowMotionSettings settings;
    settings.lookedPlayer = true;
    settings.ortgSizeMin = 8.0f;
    settings.ortgSizeNormal = 10.0f;
    SlowMotionScript* slow = runningSlowMotion(settings);
    engine.runFrames(120);
    EXPECT_NEAR(camSize(), 10.0f, 0.1f) << "the zoom-in drive settles at the normal size";
    float before = camSize();
    slow->_SlowOnHit();
    engine.runFrames(5);
    EXPECT_NEAR(camSize(), before - 0.5f, 1e-4f);
    for (int i = 0; i < 30; ++i) {
        slow->_SlowOnHit();
        engine.runFrames(6);
    }
    EXPECT_NEAR(camSize(), 8.0f, 0.1f);
    EXPECT_GE(camSize(), 8.0f - 0.1f);
}

TEST_F(PresentationFixture, WhilePausedNothingChangesButTheChecksStillEndASlowDown) {
    SlowMotionScript* slow = runningSlowMotion();
    slow->_SlowOnHit();
    engine.frame();
    BadLogic::pause = true;
    engine.time().setTimeScale(0.0f);
    slow->SetCamNormal();
    EXPECT_EQ(camSize(), 14.0f);
    engine.runFrames(30);
    EXPECT_EQ(timeScale(), 0.0f) << "the pause's time scale stays";
    EXPECT_FALSE(slow->slowingDown()) << "the check ran on real time";
    slow->_SlowOnHit();
    engine.frame();
    EXPECT_EQ(timeScale(), 0.0f);
    BadLogic::pause = false;
    engine.frame();
    EXPECT_EQ(timeScale(), 0.05f) << "a hit during the pause slows the first running frame";
}

struct Listener : Component {};

// Each change is told once, when it is made, and a frame that keeps the scale tells nothing:
// a hit's slow-down and its end, then a death's hundredth, its slow-down and its end.
TEST_F(PresentationFixture, EveryChangeOfTheTimeScaleIsToldOnce) {
    SlowMotionScript* slow = runningSlowMotion();
    std::vector<float> told;
    auto* listener = engine.createObject("Listener")->addComponent<Listener>();
    MatchEvents::of(engine)->subscribe<match::TimeScaleChanged>(
        *listener, Reaction::Display, [&told](const match::TimeScaleChanged& e) { told.push_back(e.scale); });
    engine.runFrames(3);
    EXPECT_TRUE(told.empty()) << "the normal speed holds";
    slow->_SlowOnHit();
    engine.runFrames(30);
    slow->_slowOnDeath();
    engine.runFrames(90);
    EXPECT_EQ(told, (std::vector<float>{0.05f, 1.0f, 0.01f, 0.05f, 1.0f}));
    EXPECT_EQ(timeScale(), 1.0f);
}

}  // namespace
