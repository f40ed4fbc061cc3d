/*
 * Checks how an axis value is put together from the engine's own axis and the on-screen sticks
 * bound to the same name. A non-zero engine value wins whatever its size; otherwise the first
 * enabled stick that is away from rest counts, and with none the axis reads 0. Sticks are moved by
 * simulated fingers, and a frame runs before the result is read. The second test covers sticks
 * that are disabled, enabled again or destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/input/InputFixture.h"
#include "tests/support/CaseName.h"

using namespace engine;
using input_testing::InputFixture;

namespace {

struct BoundStick {
    const char* axis;  // the horizontal axis it feeds
    float value;
};

struct PrecedenceCase {
    const char* name;
    float engineAxis;  // scripted value of the engine's own "Horizontal"
    std::vector<BoundStick> sticks;  // in the order they are enabled
    float expected;
};

void PrintTo(const PrecedenceCase& c, std::ostream* os) { *os << c.name; }

class AxisPrecedence : public InputFixture, public ::testing::WithParamInterface<PrecedenceCase> {};

TEST_P(AxisPrecedence, CombinesTheEngineAxisWithTheBoundSticks) {
    const PrecedenceCase& c = GetParam();
    input.setAxisOverride("Horizontal", c.engineAxis);
    for (std::size_t i = 0; i < c.sticks.size(); ++i) {
        // The sticks are placed 0.2 apart and each gets its own pointer id, so a finger moves only
        // its own stick.
        OnScreenJoystick* stick = addStick({0.15f + 0.2f * static_cast<float>(i), 0.5f}, c.sticks[i].axis, "");
        input.pointerDown(static_cast<PointerId>(i), at(*stick, {c.sticks[i].value, 0.0f}));
    }
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Horizontal"), c.expected);
    // The raw reading leaves the sticks out: with the engine at rest and a stick at 0.5 it stays
    // 0.
    EXPECT_FLOAT_EQ(input.getRawAxis("Horizontal"), c.engineAxis);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AxisPrecedence,
    ::testing::Values(
        PrecedenceCase{"no_stick_engine_axis", 0.75f, {}, 0.75f},
        PrecedenceCase{"no_stick_engine_rest", 0.0f, {}, 0.0f},
        PrecedenceCase{"stick_bound_to_another_name", 0.0f, {{"Horizontal2", 0.5f}}, 0.0f},
        PrecedenceCase{"engine_rest_stick_counts", 0.0f, {{"Horizontal", 0.5f}}, 0.5f},
        PrecedenceCase{"engine_beats_stick", -1.0f, {{"Horizontal", 0.5f}}, -1.0f},
        PrecedenceCase{"small_engine_value_beats_full_stick", 0.25f, {{"Horizontal", -1.0f}}, 0.25f},
        PrecedenceCase{"first_stick_wins", 0.0f, {{"Horizontal", 0.5f}, {"Horizontal", -1.0f}}, 0.5f},
        PrecedenceCase{"held_stick_at_rest_is_skipped", 0.0f, {{"Horizontal", 0.0f}, {"Horizontal", -0.5f}}, -0.5f},
        PrecedenceCase{"all_sticks_at_rest", 0.0f, {{"Horizontal", 0.0f}, {"Horizontal", 0.0f}}, 0.0f}),
    testing_support::CaseName{});

TEST_F(InputFixture, DisabledOrDestroyedSticksStopFeedingTheAxis) {
    OnScreenJoystick* first = addStick({0.2f, 0.5f}, "Horizontal", "");
    OnScreenJoystick* second = addStick({0.6f, 0.5f}, "Horizontal", "");
    input.pointerDown(1, at(*first, {0.5f, 0.0f}));
    input.pointerDown(2, at(*second, {-1.0f, 0.0f}));
    engine.frame();
    ASSERT_FLOAT_EQ(seen("Horizontal"), 0.5f);

    first->setEnabled(false);
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Horizontal"), -1.0f);
    EXPECT_EQ(first->value(), Vec2{});

    // Enabled again it is at rest and no longer holds its finger.
    first->setEnabled(true);
    // A finger still held would put this stick at 1. That it is at rest shows at the end, where
    // the axis reads 0 once the second stick is gone.
    input.pointerMove(1, at(*first, {1.0f, 0.0f}));
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Horizontal"), -1.0f);

    engine.destroy(&second->gameObject());
    engine.frame();
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Horizontal"), 0.0f);
    EXPECT_EQ(input.sticks().size(), 1u);
}

}  // namespace
