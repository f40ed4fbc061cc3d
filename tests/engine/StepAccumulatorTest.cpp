// How many physics steps a frame runs when the time scale and the step length change, as the
// fight's slow motion changes them (the step follows the scale: 0.02 s × the scale): time left
// over from the old step length keeps its share of a step, a frame never runs more than the
// cap, and game time stays real time × the time scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/CaseName.h"

using engine::Engine;

namespace {

constexpr double kRealStep = 1.0 / 60.0;

struct Stretch {
    float scale;
    int frames;
};

struct StepCount {
    std::vector<std::uint64_t> perFrame;
    double expectedGameTime = 0.0;
    double realTime = 0.0;
    std::uint64_t total() const {
        std::uint64_t sum = 0;
        for (std::uint64_t n : perFrame) sum += n;
        return sum;
    }
    std::uint64_t most() const { return perFrame.empty() ? 0 : *std::max_element(perFrame.begin(), perFrame.end()); }
};

// Runs each stretch with the step following its scale, set between frames.
StepCount runStretches(Engine& e, const std::vector<Stretch>& stretches) {
    StepCount count;
    for (const Stretch& stretch : stretches) {
        e.time().setTimeScale(stretch.scale);
        e.time().setFixedDeltaTime(stretch.scale * 0.02f);
        for (int i = 0; i < stretch.frames; ++i) {
            std::uint64_t before = e.physicsSteps();
            bool first = e.time().frameCount() == 0;  // the first frame takes no time
            e.frame();
            count.perFrame.push_back(e.physicsSteps() - before);
            if (!first) {
                count.expectedGameTime += kRealStep * static_cast<double>(stretch.scale);
                count.realTime += kRealStep;
            }
        }
    }
    return count;
}

// A fight's worth of slow-downs and recoveries, each starting with most of a step left over
// (8 frames at full speed leave 0.0167 s of a 0.02 s step). Replayed at the new length, that
// leftover was up to 84 steps of 0.0002 s in one frame.
TEST(StepAccumulator, ScaleChangesRunNoBurstOfStepsAndKeepFiftyStepsARealSecond) {
    Engine e;
    StepCount count = runStretches(e, {{1.0f, 8},
                                       {0.01f, 30},  // a death
                                       {1.0f, 13},
                                       {0.05f, 20},  // a hit
                                       {0.01f, 9},
                                       {0.05f, 7},
                                       {1.0f, 9},
                                       {0.25f, 11},
                                       {1.0f, 8},
                                       {0.01f, 12}});
    EXPECT_LE(count.most(), 1u) << "a 1/60 s frame asks for 5/6 of a step";
    EXPECT_NEAR(static_cast<double>(count.total()), count.realTime * 50.0, 1.0);
    EXPECT_NEAR(e.time().time(), count.expectedGameTime, 1e-9) << "game time is real time × the time scale";
}

// A frozen stretch keeps what was left over; the step changed meanwhile takes it as the same
// share of a step.
TEST(StepAccumulator, AStepChangedWhileTimeIsFrozenTakesTheLeftoverAsItsShare) {
    Engine e;
    runStretches(e, {{1.0f, 8}});  // 5/6 of a 0.02 s step left over
    e.time().setTimeScale(0.0f);
    e.runFrames(5);
    e.time().setFixedDeltaTime(0.0002f);
    std::uint64_t before = e.physicsSteps();
    e.frame();
    EXPECT_EQ(e.physicsSteps(), before) << "no steps while the time scale is 0";
    e.time().setTimeScale(0.01f);
    e.frame();
    EXPECT_EQ(e.physicsSteps() - before, 1u) << "5/6 + 5/6 of a step";
}

struct CapCase {
    const char* name;
    double realStep;  // of the virtual clock
    float scale;
    float step;
    std::uint64_t uncapped;  // what the frame asks for
};

void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }

class StepCap : public ::testing::TestWithParam<CapCase> {};

// More steps than the cap in one frame are dropped, not carried: the frames after run as
// usual once the step fits the scale again, and game time is untouched.
TEST_P(StepCap, AFrameRunsAtMostTheCapAndTheRestIsNotCarried) {
    const CapCase& c = GetParam();
    Engine e(engine::EngineOptions{true, c.realStep, 1});
    e.frame();
    e.time().setTimeScale(c.scale);
    e.time().setFixedDeltaTime(c.step);
    ASSERT_GT(c.uncapped, static_cast<std::uint64_t>(Engine::kMaxPhysicsStepsPerFrame));
    double gameBefore = e.time().time();
    std::uint64_t before = e.physicsSteps();
    e.frame();
    EXPECT_EQ(e.physicsSteps() - before, static_cast<std::uint64_t>(Engine::kMaxPhysicsStepsPerFrame));
    EXPECT_NEAR(e.time().time() - gameBefore, c.realStep * static_cast<double>(c.scale), 1e-9);

    e.setClock(std::make_unique<engine::VirtualClock>(kRealStep));
    e.frame();  // the new clock starts again at 0
    StepCount count = runStretches(e, {{1.0f, 60}});
    EXPECT_LE(count.most(), 1u);
    EXPECT_NEAR(static_cast<double>(count.total()), 50.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StepCap,
    ::testing::Values(
        // The scale raised (a pause left during slow motion) before the step follows it.
        CapCase{"step_far_shorter_than_the_scale_asks", kRealStep, 1.0f, 0.0002f, 83},
        // A window that stalled for the longest frame the clock allows.
        CapCase{"a_stalled_frame", 1.0 / 3.0, 1.0f, 0.02f, 16}),
    testing_support::CaseName{});

}  // namespace
