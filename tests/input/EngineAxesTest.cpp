/*
 * Checks how keys, pad sticks and scripted values combine into the four movement axes, two for
 * each player. Events go in through handleEvent, a frame is run, and the value seen in that frame
 * is compared. Keys and sticks keep their state between frames until a release or a new stick
 * value arrives, so later checks in a test build on earlier events. A scripted value overrides the
 * devices on its axis until it is cleared.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/input/InputFixture.h"

using namespace engine;
using input_testing::InputFixture;
using input_testing::kAxes;

namespace {

SDL_Event keyEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    e.key.repeat = repeat;
    return e;
}

// The value is SDL's raw range of -32768 to 32767, where negative means left or up.
SDL_Event stickEvent(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

struct KeyCase {
    SDL_Scancode key;
    const char* axis;
    float value;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of KeyCase. It makes
// a failed case read like Left->Horizontal instead of a dump of bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << SDL_GetScancodeName(c.key) << "->" << c.axis; }

class KeyAxes : public InputFixture, public ::testing::WithParamInterface<KeyCase> {};

// Each key moves its own axis to ±1 and leaves the other three, the other player's included, alone.
TEST_P(KeyAxes, KeyDrivesOnlyItsAxis) {
    const KeyCase& c = GetParam();
    input.handleEvent(keyEvent(SDL_KEYDOWN, c.key));
    engine.frame();
    for (const char* axis : kAxes) {
        // One side is made a std::string so that the text is compared; two char pointers would
        // compare addresses.
        EXPECT_FLOAT_EQ(seen(axis), std::string(axis) == c.axis ? c.value : 0.0f) << axis;
    }
    input.handleEvent(keyEvent(SDL_KEYUP, c.key));
    engine.frame();
    EXPECT_FLOAT_EQ(seen(c.axis), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Bindings, KeyAxes,
    ::testing::Values(KeyCase{SDL_SCANCODE_LEFT, "Horizontal", -1}, KeyCase{SDL_SCANCODE_RIGHT, "Horizontal", 1},
                      KeyCase{SDL_SCANCODE_UP, "Vertical", 1}, KeyCase{SDL_SCANCODE_DOWN, "Vertical", -1},
                      KeyCase{SDL_SCANCODE_A, "Horizontal", -1}, KeyCase{SDL_SCANCODE_D, "Horizontal", 1},
                      KeyCase{SDL_SCANCODE_W, "Vertical", 1}, KeyCase{SDL_SCANCODE_S, "Vertical", -1},
                      KeyCase{SDL_SCANCODE_J, "Horizontal2", -1}, KeyCase{SDL_SCANCODE_L, "Horizontal2", 1},
                      KeyCase{SDL_SCANCODE_I, "Vertical2", 1}, KeyCase{SDL_SCANCODE_K, "Vertical2", -1},
                      KeyCase{SDL_SCANCODE_KP_4, "Horizontal2", -1}, KeyCase{SDL_SCANCODE_KP_6, "Horizontal2", 1},
                      KeyCase{SDL_SCANCODE_KP_8, "Vertical2", 1}, KeyCase{SDL_SCANCODE_KP_5, "Vertical2", -1}));

TEST_F(InputFixture, OppositeKeysCancelAndTheOtherKeyTakesOverOnRelease) {
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
    // Left and D are two bindings of the same axis: -1 and 1 give 0. When Left is released, D is
    // still down and gives 1 without a new press.
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_D));
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Horizontal"), 0.0f);
    input.handleEvent(keyEvent(SDL_KEYUP, SDL_SCANCODE_LEFT));
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Horizontal"), 1.0f);
}

TEST_F(InputFixture, ScriptedAxisHoldsUntilChangedOrCleared) {
    // Up stays down throughout, so the axis returns to 1 as soon as the script is cleared, with no
    // further key event.
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_UP));
    input.setAxisOverride("Vertical", -0.5f);
    engine.runFrames(30);
    EXPECT_FLOAT_EQ(seen("Vertical"), -0.5f);
    input.setAxisOverride("Vertical", 0.0f);  // a scripted rest holds too
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Vertical"), 0.0f);
    input.clearAxisOverride("Vertical");
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Vertical"), 1.0f);
}

// Pads stand in for opened controllers: SDL's device events need hardware.
TEST_F(InputFixture, GamepadsFeedTheirPlayersAxesAndKeepTheirSlots) {
    input.gamepads().connect(10, nullptr);
    input.gamepads().connect(11, nullptr);
    // Up is negative in SDL but positive on the game's axis, so -32768 must read as 1.
    input.handleEvent(stickEvent(11, SDL_CONTROLLER_AXIS_LEFTY, -32768));  // second pad pushed up
    // 3000 is about 9 percent of the travel and must read as exactly 0, not as a slow drift.
    input.handleEvent(stickEvent(10, SDL_CONTROLLER_AXIS_LEFTX, 3000));    // first pad resting, slightly off centre
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Vertical2"), 1.0f);
    EXPECT_FLOAT_EQ(seen("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(seen("Vertical"), 0.0f);

    // The first pad leaves: the second stays the second player's; a new pad becomes the first.
    input.handleEvent([] {
        SDL_Event e{};
        e.type = SDL_CONTROLLERDEVICEREMOVED;
        e.cdevice.which = 10;
        return e;
    }());
    // The result is the slot: the new pad fills the gap at 0 rather than going after pad 11.
    EXPECT_EQ(input.gamepads().connect(12, nullptr), 0);
    input.handleEvent(stickEvent(12, SDL_CONTROLLER_AXIS_LEFTX, 32767));
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Horizontal"), 1.0f);
    // Pad 11 has sent nothing since its first event, so its stick value outlived the other pad's
    // removal.
    EXPECT_FLOAT_EQ(seen("Vertical2"), 1.0f);

    // A key and a pad on one axis: the one pushed further counts.
    input.handleEvent(stickEvent(12, SDL_CONTROLLER_AXIS_LEFTX, -16384));
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_D));
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Horizontal"), 1.0f);
    input.handleEvent(keyEvent(SDL_KEYUP, SDL_SCANCODE_D));
    engine.frame();
    // Half travel reads about -0.41 and not -0.5, as it would if travel were counted from the edge
    // of a rest zone of about 0.15: (0.5 - 0.15) / (1 - 0.15) = 0.41.
    EXPECT_NEAR(seen("Horizontal"), -0.41f, 0.01f);
}

}  // namespace
