// Input fed while a frame reads its input (the headless runner feeds its script from an input
// hook) belongs to that frame: the on-screen stick steers in the frame its drag is fed, as an
// engine axis does, and a release rests it in its own frame. Input fed later in the frame
// waits for the next one.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/input/InputFixture.h"
#include "tests/support/CaseName.h"

using namespace engine;
using input_testing::InputFixture;

namespace {

// "Horizontal" as a per-frame call read it, frame by frame.
struct HorizontalLog : Component {
    std::vector<float> seen;
    void update() override { seen.push_back(engine().service<InputSystem>()->getAxis("Horizontal")); }
};

// Feeds from a per-frame call, after the frame has read its input.
struct LateFeeder : Component {
    LateFeeder() { setExecutionOrder(-1); }  // before the log reads
    std::function<void(std::uint64_t frame)> feed;
    void update() override {
        if (feed) feed(engine().time().frameCount());
    }
};

enum class Feed { Axis, StickDrag, StickPress };
enum class When { InputHook, PerFrameCall };

struct SameFrameCase {
    const char* name;
    Feed feed;
    When when;
    std::vector<float> expected;  // "Horizontal" seen in frames 1 to 5
};

void PrintTo(const SameFrameCase& c, std::ostream* os) { *os << c.name; }

class SameFrameInput : public InputFixture, public ::testing::WithParamInterface<SameFrameCase> {};

// Each feed pushes half right in frame 2 and lets go in frame 4.
TEST_P(SameFrameInput, ActsInTheFrameItIsFedFor) {
    const SameFrameCase& c = GetParam();
    OnScreenJoystick* stick = addStick({0.3f, 0.5f}, "Horizontal", "Vertical");
    auto* log = engine.createObject("log")->addComponent<HorizontalLog>();
    auto feed = [this, stick, &c](std::uint64_t frame) {
        if (frame == 2) {
            if (c.feed == Feed::Axis) input.setAxisOverride("Horizontal", 0.5f);
            if (c.feed == Feed::StickDrag) {
                input.pointerDown(3, at(*stick, {0.0f, 0.0f}));
                input.pointerMove(3, at(*stick, {0.5f, 0.0f}));
            }
            if (c.feed == Feed::StickPress) input.pointerDown(3, at(*stick, {0.5f, 0.0f}));
        }
        if (frame == 4) {
            if (c.feed == Feed::Axis) input.clearAxisOverride("Horizontal");
            if (c.feed != Feed::Axis) input.pointerUp(3, at(*stick, {0.5f, 0.0f}));
        }
    };
    if (c.when == When::InputHook) {
        engine.addInputHook([this, feed] { feed(engine.time().frameCount()); });
    } else {
        engine.createObject("late")->addComponent<LateFeeder>()->feed = feed;
    }
    engine.runFrames(5);
    EXPECT_EQ(log->seen, c.expected);
    EXPECT_FALSE(stick->held());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SameFrameInput,
    ::testing::Values(
        SameFrameCase{"axis_from_the_input_hook", Feed::Axis, When::InputHook, {0.0f, 0.5f, 0.5f, 0.0f, 0.0f}},
        SameFrameCase{"stick_drag_from_the_input_hook", Feed::StickDrag, When::InputHook,
                      {0.0f, 0.5f, 0.5f, 0.0f, 0.0f}},
        SameFrameCase{"stick_press_from_the_input_hook", Feed::StickPress, When::InputHook,
                      {0.0f, 0.5f, 0.5f, 0.0f, 0.0f}},
        // An axis is read live, so a value set in a per-frame call shows to the calls after it.
        SameFrameCase{"axis_from_a_per_frame_call", Feed::Axis, When::PerFrameCall, {0.0f, 0.5f, 0.5f, 0.0f, 0.0f}},
        // A pointer fed after the input was read is handled at the next frame's start.
        SameFrameCase{"stick_drag_from_a_per_frame_call", Feed::StickDrag, When::PerFrameCall,
                      {0.0f, 0.0f, 0.5f, 0.5f, 0.0f}}),
    testing_support::CaseName{});

// The events handled in a frame list those fed from its input hooks, after the ones queued
// before it began.
TEST_F(InputFixture, PointerEventsFedFromAnInputHookJoinTheFramesList) {
    bool feed = false;
    engine.addInputHook([this, &feed] {
        if (feed) input.pointerMove(kMousePointer, {30, 40});
    });
    input.pointerDown(kMousePointer, {10, 20});
    feed = true;
    engine.frame();
    ASSERT_EQ(input.pointerEvents().size(), 2u);
    EXPECT_EQ(input.pointerEvents()[0].phase, PointerPhase::Down);
    EXPECT_EQ(input.pointerEvents()[1].phase, PointerPhase::Move);
    EXPECT_EQ(input.mousePosition(), (Vec2{30, 40}));
    feed = false;
    engine.frame();
    EXPECT_TRUE(input.pointerEvents().empty());
}

}  // namespace
