// The pointer filter sees every pointer event before the on-screen sticks, and what it takes
// never reaches them; pad buttons read as keys.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include <vector>

#include "tests/input/InputFixture.h"

namespace {

using engine::PointerEvent;
using engine::PointerPhase;
using engine::Vec2;
using input_testing::InputFixture;

TEST_F(InputFixture, FilteredPressesNeverReachTheSticks) {
    engine::OnScreenJoystick* stick = addStick({0.15f, 0.75f}, "Horizontal", "Vertical");
    std::vector<PointerPhase> seen;
    bool take = true;
    input.setPointerFilter([&](const PointerEvent& event, Vec2) {
        seen.push_back(event.phase);
        // `take` is captured by reference, so the test can switch from taking events to letting
        // them through without installing another filter.
        return take;
    });
    // The local `at` hides the fixture's helper of the same name from here on, hence the `this->`.
    Vec2 at = this->at(*stick, {0.0f, 0.0f});
    input.pointerDown(engine::kMousePointer, at);
    input.pointerMove(engine::kMousePointer, this->at(*stick, {1.0f, 0.0f}));
    engine.frame();
    EXPECT_FALSE(stick->held());
    EXPECT_EQ(seen, (std::vector<PointerPhase>{PointerPhase::Down, PointerPhase::Move}));
    input.pointerUp(engine::kMousePointer, at);
    engine.frame();

    take = false;
    input.pointerDown(engine::kMousePointer, at);
    engine.frame();
    EXPECT_TRUE(stick->held()) << "what the filter lets through goes on to the sticks";
    // Letting go here matters for the last check: a stick still held from this press would satisfy
    // it without the press made after the filter is removed.
    input.pointerUp(engine::kMousePointer, at);

    input.setPointerFilter({});
    engine.frame();
    input.pointerDown(engine::kMousePointer, at);
    engine.frame();
    EXPECT_TRUE(stick->held());
    EXPECT_EQ(seen.size(), 4u) << "a removed filter sees nothing more";
}

TEST_F(InputFixture, PadButtonsReadAsGamepadKeys) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    input.handleEvent(event);
    // Only the button changes; the rest of the event is reused.
    event.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_UP;
    input.handleEvent(event);
    engine.frame();
    EXPECT_TRUE(input.getKeyDown("gamepad a"));
    // The two names are spelled with different capitals, and both must be found.
    EXPECT_TRUE(input.getKeyDown("Gamepad DPUp"));
    engine.frame();
    // No button-up event was sent, so the key stops reading as down because a frame has passed,
    // not because of a release.
    EXPECT_FALSE(input.getKeyDown("gamepad a"));
}

}  // namespace
