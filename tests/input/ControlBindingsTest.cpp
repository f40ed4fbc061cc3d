/*
 * Checks the table that ties keys and pad buttons to each player's actions, and the input system
 * that reads it. The first half works on the table alone: binding into a slot, refusing conflicts,
 * and writing to text and back. The second half hands events or scripted presses to the input
 * system and mostly runs a frame before reading axes and actions, since those are answered per
 * frame. It also covers capturing a press for a new binding and tracking the device last used.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/ControlBindings.h"
#include "tests/input/InputFixture.h"

using namespace engine;
using input_testing::InputFixture;

namespace {

using A = ControlAction;
constexpr BindingDevice kKeys = BindingDevice::Keyboard;
constexpr BindingDevice kPad = BindingDevice::Gamepad;

// Sets both the physical key and the symbol that the current layout gives it, as a real SDL key
// event carries both. The rest of the event is zeroed, so it counts as a first press and not a
// repeat.
SDL_Event keyEvent(Uint32 type, SDL_Scancode scancode) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    return e;
}

// The pad is named by the joystick id given to connect, not by the player's index.
SDL_Event padButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

// Binding into a slot: a free key is taken, a key of any other slot (the other player's, the
// same action's other slot) is refused naming its holder, a pad's button is unique only on
// that pad, and nothing that is not a key or slot is bound.
struct BindCase {
    const char* name;
    BindingSlot at;
    // Used when the slot is a keyboard slot; for a pad slot the button below is used instead. Each
    // row fills the unused one with a no-value constant or a value that is not passed on.
    SDL_Scancode key;
    SDL_GameControllerButton button;
    BindResult::Outcome outcome;
    // The slot expected to be named as the reason for a Taken result; empty for Bound and Invalid.
    std::optional<BindingSlot> holder;
};

class Bind : public ::testing::TestWithParam<BindCase> {};

TEST_P(Bind, RefusesWhatAnotherSlotHolds) {
    const BindCase& c = GetParam();
    ControlBindings bindings = ControlBindings::defaults();
    // A full copy, so that a refusal which still altered some other slot would show up in the
    // comparison.
    const ControlBindings before = bindings;
    BindResult result = c.at.device == kKeys ? bindings.bindKey(c.at, c.key) : bindings.bindButton(c.at, c.button);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.holder, c.holder);
    if (c.outcome != BindResult::Outcome::Bound) {
        EXPECT_EQ(bindings, before) << "a refusal changes nothing";
    } else if (c.at.device == kKeys) {
        EXPECT_EQ(bindings.key(c.at.player, c.at.action, c.at.slot), c.key);
    } else {
        EXPECT_EQ(bindings.button(c.at.player, c.at.action, c.at.slot), c.button);
    }
}

constexpr auto kNoButton = SDL_CONTROLLER_BUTTON_INVALID;
constexpr auto kNoKey = SDL_SCANCODE_UNKNOWN;
using O = BindResult::Outcome;

// W into the slot that already holds W is Bound: a slot does not conflict with itself. Keypad
// Enter is refused for player 1's Back because the same player's Confirm holds it in slot 0.
// Players count from 0, so player 2 has no slot and the result is Invalid even though T is free.
INSTANTIATE_TEST_SUITE_P(
    Cases, Bind,
    ::testing::Values(
        BindCase{"FreeKey", {kKeys, 0, A::MoveUp, 0}, SDL_SCANCODE_T, kNoButton, O::Bound, std::nullopt},
        BindCase{"SameKeyAgain", {kKeys, 0, A::MoveUp, 0}, SDL_SCANCODE_W, kNoButton, O::Bound, std::nullopt},
        BindCase{"OtherPlayersKey", {kKeys, 0, A::Confirm, 1}, SDL_SCANCODE_I, kNoButton, O::Taken,
                 BindingSlot{kKeys, 1, A::MoveUp, 0}},
        BindCase{"OwnOtherAction", {kKeys, 1, A::Back, 0}, SDL_SCANCODE_KP_ENTER, kNoButton, O::Taken,
                 BindingSlot{kKeys, 1, A::Confirm, 0}},
        BindCase{"SameActionOtherSlot", {kKeys, 0, A::MoveUp, 0}, SDL_SCANCODE_UP, kNoButton, O::Taken,
                 BindingSlot{kKeys, 0, A::MoveUp, 1}},
        BindCase{"NoKey", {kKeys, 0, A::MoveUp, 0}, kNoKey, kNoButton, O::Invalid, std::nullopt},
        BindCase{"NoSuchSlot", {kKeys, 2, A::MoveUp, 0}, SDL_SCANCODE_T, kNoButton, O::Invalid, std::nullopt},
        BindCase{"FreeButton", {kPad, 0, A::Confirm, 1}, kNoKey, SDL_CONTROLLER_BUTTON_X, O::Bound, std::nullopt},
        BindCase{"OwnPadsButton", {kPad, 1, A::Confirm, 1}, kNoKey, SDL_CONTROLLER_BUTTON_B, O::Taken,
                 BindingSlot{kPad, 1, A::Back, 0}},
        BindCase{"KeyIntoPadSlot", {kPad, 0, A::Confirm, 1}, SDL_SCANCODE_T, kNoButton, O::Invalid, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ControlBindingsText, ReadsBackWhatItWroteAndRefusesBrokenText) {
    ControlBindings changed = ControlBindings::defaults();
    ASSERT_EQ(changed.bindKey({kKeys, 1, A::MoveUp, 1}, SDL_SCANCODE_KP_9).outcome, O::Bound);
    ASSERT_EQ(changed.bindButton({kPad, 0, A::Confirm, 1}, SDL_CONTROLLER_BUTTON_X).outcome, O::Bound);
    // An emptied slot has to survive the text as well: if reading filled it from the defaults, the
    // comparison below would fail.
    changed.clear({kKeys, 0, A::MoveLeft, 1});
    ControlBindings read;
    ASSERT_TRUE(read.readText(changed.toText()));
    EXPECT_EQ(read, changed);
    EXPECT_EQ(read.nameAt({kKeys, 1, A::MoveUp, 1}), "Keypad 9");
    EXPECT_EQ(read.nameAt({kKeys, 0, A::MoveLeft, 1}), "");

    // A good line holds the device, player, action, slot and key name. In order, these texts break
    // the key name, the player, the action, leave out the key, repeat a key and break the device.
    // In the fifth each line is fine by itself, so the conflict shows only when the lines are
    // taken together.
    const char* broken[] = {
        "key 0 moveUp 0 NoSuchKey\n",
        "key 2 moveUp 0 W\n",
        "key 0 jump 0 W\n",
        "key 0 moveUp 0\n",
        "key 0 moveUp 0 W\nkey 1 back 0 W\n",  // one key in two slots
        "pedal 0 moveUp 0 W\n",
    };
    for (const char* text : broken) {
        // Starts from a changed set and not the defaults, so both a partly applied text and a fall
        // back to defaults would be noticed.
        ControlBindings kept = changed;
        EXPECT_FALSE(kept.readText(text)) << text;
        EXPECT_EQ(kept, changed) << text;
    }
}

// A new key steers at once, the old one no longer does; the D-pad held on a player's own pad
// moves that player's axis.
TEST_F(InputFixture, NewBindingsDriveTheAxesAtOnce) {
    // T replaces W, the default in this slot. W is pressed first and never released, so the 1.0
    // seen later comes from T while the old key is still held.
    ControlBindings bindings = ControlBindings::defaults();
    ASSERT_EQ(bindings.bindKey({kKeys, 0, A::MoveUp, 0}, SDL_SCANCODE_T).outcome, O::Bound);
    input.setBindings(bindings);
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Vertical"), 0.0f);
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_T));
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Vertical"), 1.0f);

    // Slots follow the order of connection: pad 20 goes to the first player and pad 21 to the
    // second, which is why the D-pad of 21 moves Horizontal2.
    input.gamepads().connect(20, nullptr);
    input.gamepads().connect(21, nullptr);
    input.handleEvent(padButton(21, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Horizontal2"), -1.0f);
    EXPECT_FLOAT_EQ(seen("Horizontal"), 0.0f);
    input.handleEvent(padButton(21, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false));
    engine.frame();
    EXPECT_FLOAT_EQ(seen("Horizontal2"), 0.0f);
}

TEST_F(InputFixture, ActionsReadPerPlayerForOneFrame) {
    input.gamepads().connect(30, nullptr);
    input.gamepads().connect(31, nullptr);
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE));
    input.handleEvent(padButton(30, SDL_CONTROLLER_BUTTON_A, true));
    engine.frame();
    EXPECT_TRUE(input.actionDown(1, A::Back));
    EXPECT_FALSE(input.actionDown(0, A::Back));
    EXPECT_TRUE(input.actionDown(0, A::Confirm));
    EXPECT_FALSE(input.actionDown(1, A::Confirm));
    // Without a player index the question is whether either player pressed the action.
    EXPECT_TRUE(input.actionDown(A::Back));
    engine.frame();
    // Neither the key nor the button was released, so this shows that a press counts in one frame
    // and holding does not repeat it.
    EXPECT_FALSE(input.actionDown(A::Back));
    EXPECT_FALSE(input.actionDown(A::Confirm));

    // Scripted presses name the pad.
    input.pressKey("gamepad2 start");
    engine.frame();
    // The pad number in a scripted name counts from 1, so gamepad2 is player index 1.
    EXPECT_TRUE(input.actionDown(1, A::Back));
    EXPECT_FALSE(input.actionDown(0, A::Back));
}

// The key taken for a new binding reaches nothing else; the next one is a plain key again.
TEST_F(InputFixture, CaptureTakesTheNextPressAlone) {
    input.beginCapture();
    engine.frame();
    // Waiting goes on across frames: with no press yet there is nothing to take, and the capture
    // stays open for the Escape that follows.
    EXPECT_FALSE(input.takeCaptured());
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    engine.frame();
    EXPECT_FALSE(input.actionDown(A::Back));
    EXPECT_FALSE(input.getKeyDown("escape"));
    std::optional<InputSystem::Captured> taken = input.takeCaptured();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->device, kKeys);
    EXPECT_EQ(taken->key, SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(input.takeCaptured()) << "read once";

    // The release comes first so that the second Escape is a new press. It then triggers Back,
    // which proves that the silence above came from the capture and not from a missing binding.
    input.handleEvent(keyEvent(SDL_KEYUP, SDL_SCANCODE_ESCAPE));
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    engine.frame();
    EXPECT_TRUE(input.actionDown(A::Back));

    input.beginCapture();
    input.pressKey("gamepad2 x");
    engine.frame();
    taken = input.takeCaptured();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->device, kPad);
    // The pad is reported as an index from 0, so gamepad2 gives 1.
    EXPECT_EQ(taken->pad, 1);
    EXPECT_EQ(taken->button, SDL_CONTROLLER_BUTTON_X);
}

// The device in hand follows the last key, pad button, pushed stick or pointer press; a stick
// at rest does not count.
TEST_F(InputFixture, LastDeviceFollowsTheLastUse) {
    EXPECT_EQ(input.lastDevice(), InputDevice::Touch);
    input.gamepads().connect(40, nullptr);
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN));
    EXPECT_EQ(input.lastDevice(), InputDevice::Keyboard);
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.which = 40;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // About 3 percent of the full travel of 32767, which counts as rest; 30000 below is about 92
    // percent and counts as a push.
    stick.caxis.value = 1000;
    input.handleEvent(stick);
    EXPECT_EQ(input.lastDevice(), InputDevice::Keyboard) << "a stick at rest";
    stick.caxis.value = 30000;
    input.handleEvent(stick);
    EXPECT_EQ(input.lastDevice(), InputDevice::Gamepad);
    input.pointerDown(3, {100.0f, 100.0f});
    engine.frame();
    EXPECT_EQ(input.lastDevice(), InputDevice::Touch);
    input.pressKey("gamepad b");
    EXPECT_EQ(input.lastDevice(), InputDevice::Gamepad);
    // A name without the gamepad prefix is a key, so the keyboard becomes the last device.
    input.pressKey("Left");
    EXPECT_EQ(input.lastDevice(), InputDevice::Keyboard);
}

}  // namespace
