#pragma once
// Connected gamepads in player slots: the first connected takes slot 0, the next slot 1.
// A pad that leaves frees its slot without moving the others, so the second player stays
// the second player. Left-stick values arrive with SDL's axis events.
#include <SDL_gamecontroller.h>
#include <SDL_joystick.h>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // SDL device events: opens the controller at a device index, closes it by instance id.
    // Opening takes a reference on SDL's controller subsystem that the destructor gives back
    // after closing every pad, so SDL cannot free an open pad under us.
    void deviceAdded(int deviceIndex);
    void deviceRemoved(SDL_JoystickID instance);
    // Puts an open pad (or, in tests, a stand-in with no handle) into the lowest free slot.
    // Returns the slot; a pad already connected keeps its slot.
    int connect(SDL_JoystickID instance, SDL_GameController* handle);
    // Returns true when the move takes the stick out of its rest (the pad is in use).
    bool axisMoved(SDL_JoystickID instance, SDL_GameControllerAxis axis, Sint16 raw);
    // A button of an open pad went down or up; a press reads as down in the next frame.
    // Returns the pad's slot, or -1 for a pad we do not know.
    int buttonChanged(SDL_JoystickID instance, SDL_GameControllerButton button, bool down);
    // A tap of a button of a slot's pad (scripts and tests; the slot needs no pad).
    void press(int slot, SDL_GameControllerButton button);
    bool buttonHeld(int slot, SDL_GameControllerButton button) const;
    // True only in the frame the button went down.
    bool buttonDown(int slot, SDL_GameControllerButton button) const;
    // The first button that went down this frame, with its slot.
    std::optional<std::pair<int, SDL_GameControllerButton>> firstDown() const;
    void beginFrame();
    void dropFramePresses();
    // Lets go of every held button (the window lost the focus).
    void releaseButtons();

    // The left stick of a slot, x right and y up, each −1..1; zero for an empty slot.
    Vec2 leftStick(int slot) const;
    bool connected(int slot) const;
    // Rumbles every open pad with both motors at `strength` (0..1) for `milliseconds`;
    // a pad without rumble motors ignores it. Returns how many pads were asked.
    int rumble(float strength, std::uint32_t milliseconds);

    // Raw readings this close to the centre count as rest, so a worn stick does not hold
    // an axis away from zero (and with it the on-screen stick).
    static constexpr float kDeadZone = 0.15f;
    static float stickValue(Sint16 raw);

private:
    struct Pad {
        SDL_JoystickID instance = -1;  // -1: the slot is free
        SDL_GameController* handle = nullptr;
        Vec2 leftStick;
        std::array<bool, SDL_CONTROLLER_BUTTON_MAX> held{};
    };
    using Press = std::pair<int, SDL_GameControllerButton>;
    Pad* find(SDL_JoystickID instance);

    std::vector<Pad> slots_;
    std::vector<Press> pendingPresses_;
    std::vector<Press> framePresses_;
    bool holdsSubsystem_ = false;  // one reference on SDL's controller subsystem, from the first open
};

}  // namespace engine
