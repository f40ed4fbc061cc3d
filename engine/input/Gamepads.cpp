/*
 * Tracks connected pads in numbered slots and turns SDL's controller events into state that can be
 * asked for by slot. Device events open, place and close pads; axis and button events update the
 * stick and held buttons at once. Presses are queued instead, and beginFrame() makes them the
 * current frame's presses, so buttonDown() and firstDown() give the same answers throughout a
 * frame unless the presses are dropped.
 */
#include "engine/input/Gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// Handles are closed before the subsystem is given up, since they depend on it.
Gamepads::~Gamepads() {
    for (Pad& pad : slots_) {
        if (pad.handle) SDL_GameControllerClose(pad.handle);
    }
    if (holdsSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::deviceAdded(int deviceIndex) {
    SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (instance >= 0 && find(instance)) return;  // SDL also reports pads present at start-up
    // Our own hold on SDL's controller subsystem keeps the handles valid until this object has
    // closed them, whatever order the app shuts SDL down in.
    if (!holdsSubsystem_) holdsSubsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // A device index is only a position in SDL's current list, so the pad is remembered by its
    // instance id, read from the opened handle.
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle) {
        Log::warning(std::string("Gamepad ") + std::to_string(deviceIndex) + " couldn't be opened: " + SDL_GetError());
        return;
    }
    connect(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle)), handle);
}

// The slot is emptied, not erased, so the other pads keep their numbers. Resetting it also clears
// the held buttons and the stick.
void Gamepads::deviceRemoved(SDL_JoystickID instance) {
    Pad* pad = find(instance);
    if (!pad) return;
    if (pad->handle) SDL_GameControllerClose(pad->handle);
    *pad = Pad{};
}

int Gamepads::connect(SDL_JoystickID instance, SDL_GameController* handle) {
    if (Pad* existing = find(instance)) return static_cast<int>(existing - slots_.data());
    // The lowest free slot is reused: if pad 0 of two leaves, the next one to arrive becomes pad
    // 0. The list grows only when no slot is free.
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const Pad& p) { return p.instance < 0; });
    if (free == slots_.end()) free = slots_.insert(slots_.end(), Pad{});
    *free = Pad{instance, handle, {}};
    return static_cast<int>(free - slots_.begin());
}

bool Gamepads::axisMoved(SDL_JoystickID instance, SDL_GameControllerAxis axis, Sint16 raw) {
    Pad* pad = find(instance);
    if (!pad) return false;
    // SDL's stick y grows downwards; ours grows upwards.
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) pad->leftStick.x = stickValue(raw);
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) pad->leftStick.y = -stickValue(raw);
    // True only for a left stick axis pushed past the dead zone; a return to centre is stored but
    // reported as false.
    return (axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY) && stickValue(raw) != 0.0f;
}

int Gamepads::buttonChanged(SDL_JoystickID instance, SDL_GameControllerButton button, bool down) {
    Pad* pad = find(instance);
    if (!pad || button <= SDL_CONTROLLER_BUTTON_INVALID || button >= SDL_CONTROLLER_BUTTON_MAX) return -1;
    int slot = static_cast<int>(pad - slots_.data());
    // Held state changes immediately, while the press waits for beginFrame(). A button pressed and
    // released between two frames therefore still counts as down for one frame.
    pad->held[button] = down;
    if (down) press(slot, button);
    return slot;
}

void Gamepads::press(int slot, SDL_GameControllerButton button) {
    if (slot < 0 || button <= SDL_CONTROLLER_BUTTON_INVALID || button >= SDL_CONTROLLER_BUTTON_MAX) return;
    pendingPresses_.emplace_back(slot, button);
}

bool Gamepads::buttonHeld(int slot, SDL_GameControllerButton button) const {
    if (!connected(slot) || button <= SDL_CONTROLLER_BUTTON_INVALID || button >= SDL_CONTROLLER_BUTTON_MAX) return false;
    return slots_[slot].held[button];
}

bool Gamepads::buttonDown(int slot, SDL_GameControllerButton button) const {
    return std::find(framePresses_.begin(), framePresses_.end(), Press{slot, button}) != framePresses_.end();
}

std::optional<std::pair<int, SDL_GameControllerButton>> Gamepads::firstDown() const {
    if (framePresses_.empty()) return std::nullopt;
    return framePresses_.front();
}

void Gamepads::beginFrame() {
    // The queued presses become this frame's, and the previous frame's are discarded. Swapping
    // lets both lists keep their storage.
    framePresses_.swap(pendingPresses_);
    pendingPresses_.clear();
}

// Presses still queued for the next frame are kept.
void Gamepads::dropFramePresses() { framePresses_.clear(); }

// A button that is physically down reads as released until its next down event.
void Gamepads::releaseButtons() {
    for (Pad& pad : slots_) pad.held.fill(false);
}

Vec2 Gamepads::leftStick(int slot) const { return connected(slot) ? slots_[slot].leftStick : Vec2{}; }

bool Gamepads::connected(int slot) const {
    return slot >= 0 && slot < static_cast<int>(slots_.size()) && slots_[slot].instance >= 0;
}

// Returns how many pads were asked, whatever SDL answered. Strength is clamped first, so 0.5 gives
// 32767 and anything above 1 gives 65535.
int Gamepads::rumble(float strength, std::uint32_t milliseconds) {
    auto motor = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
    int asked = 0;
    for (Pad& pad : slots_) {
        if (pad.instance < 0 || !pad.handle) continue;
        SDL_GameControllerRumble(pad.handle, motor, motor, milliseconds);
        ++asked;
    }
    return asked;
}

float Gamepads::stickValue(Sint16 raw) {
    // The lowest raw value, -32768, divides to slightly below -1, so the clamp is needed.
    float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    float magnitude = std::fabs(v);
    if (magnitude <= kDeadZone) return 0.0f;
    // Rescaled past the dead zone so a full push still reads 1.
    return std::copysign((magnitude - kDeadZone) / (1.0f - kDeadZone), v);
}

Gamepads::Pad* Gamepads::find(SDL_JoystickID instance) {
    // Free slots carry a negative id, so a negative search must not match one of them.
    if (instance < 0) return nullptr;
    auto it = std::find_if(slots_.begin(), slots_.end(), [instance](const Pad& p) { return p.instance == instance; });
    return it == slots_.end() ? nullptr : &*it;
}

}  // namespace engine
