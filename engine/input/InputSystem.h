#pragma once
// The game's input: named axes (keyboard, gamepads, on-screen sticks, scripted values),
// developer keys and pointers. The app makes one per engine after the engine and before
// the scene; it registers itself as the engine's InputSystem service, and components reach
// it through engine().service<InputSystem>(). It must not outlive its engine.
//
// Two feeds: handleEvent() for SDL's events in a window, and the scripted calls below for
// the headless runner and tests. Presses and pointer events that arrive between frames
// take effect at the start of the next frame; pointer events fed while a frame reads its
// input (the headless runner's script) take effect at once, in that frame, as axes do.
#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/AxisBinding.h"
#include "engine/input/ControlBindings.h"
#include "engine/input/Gamepads.h"
#include "engine/input/InputDevice.h"
#include "engine/input/Keyboard.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/StickRegistry.h"

namespace engine {

class Engine;

class InputSystem {
public:
    explicit InputSystem(Engine& engine);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // ---- live feed ----
    void handleEvent(const SDL_Event& event);
    // Output pixels (what is drawn) and window points (what mouse events report); they
    // differ on high-density screens. The window size follows the output size until set.
    void setOutputSize(int width, int height);
    void setWindowSize(int width, int height);
    Vec2 outputSize() const;

    // ---- scripted feed ----
    // Holds the axis at the value until changed or cleared, whatever the keys say.
    void setAxisOverride(std::string_view axis, float value);
    void clearAxisOverride(std::string_view axis);
    // A tap of a key by name (see Keyboard for the names), or of a pad's button named
    // "gamepad " or "gamepad2 " + SDL's button name ("gamepad a": the first pad's A).
    void pressKey(std::string_view key);
    // Positions in output pixels.
    void pointerDown(PointerId id, Vec2 position);
    void pointerMove(PointerId id, Vec2 position);
    void pointerUp(PointerId id, Vec2 position);
    // A pointer let go of without a release where it is (as when the window loses focus).
    void pointerCancel(PointerId id, Vec2 position);
    // Turns of the mouse wheel (x right, y away from the player), read in the next frame.
    void scrollWheel(Vec2 steps) { pendingWheel_ += steps; }

    // ---- reading ----
    // The axis as the game reads it: the engine's own axis when it is not zero, else the
    // first on-screen stick bound to the name whose value there is not zero, else 0.
    float getAxis(std::string_view axis) const;
    // The engine's own axis: a scripted value if one is set, else keys or the gamepad,
    // whichever is pushed further. Unknown names read 0.
    float getRawAxis(std::string_view axis) const;
    bool getKeyDown(std::string_view key) const;
    // True in the frame one of the player's keys or pad buttons for the action went down.
    bool actionDown(int player, ControlAction action) const;
    // The same for either player.
    bool actionDown(ControlAction action) const;

    // The bindings the axes and actions read; a change applies from the next reading.
    const ControlBindings& bindings() const { return controls_; }
    void setBindings(const ControlBindings& bindings) { controls_ = bindings; }

    // The device of the last key, button, pushed stick or pointer press (touch until one).
    InputDevice lastDevice() const { return lastDevice_; }

    // Takes the next key or pad button pressed for a new binding: from the frame it goes
    // down it reads as nothing else (no menu or fight sees it) and waits in captured().
    void beginCapture();
    void cancelCapture();
    bool capturing() const { return capturing_; }
    // The key or button taken, once; none while waiting or after it was read.
    struct Captured {
        BindingDevice device = BindingDevice::Keyboard;
        int pad = 0;  // the pad's slot, for a button
        SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
        SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_INVALID;
    };
    std::optional<Captured> takeCaptured();
    // Every key (and pad button) down in this frame, by normalised name.
    const std::vector<std::string>& keysDown() const { return keyboard_.downThisFrame(); }
    Vec2 mousePosition() const { return mouse_; }
    // The wheel's turns since the last frame began.
    Vec2 wheel() const { return wheel_; }
    // The pointer events handled at the start of this frame, in order.
    const std::vector<PointerEvent>& pointerEvents() const { return framePointers_; }

    // Sees every pointer event before the on-screen sticks; returning true keeps the event
    // from them (a user interface over the sticks takes it). One filter at a time; an empty
    // function removes it.
    using PointerFilter = std::function<bool(const PointerEvent& event, Vec2 outputSize)>;
    void setPointerFilter(PointerFilter filter) { pointerFilter_ = std::move(filter); }

    StickRegistry& sticks() { return sticks_; }
    Gamepads& gamepads() { return gamepads_; }

    // Run by the engine's input hook; once per frame however often it is called.
    void beginFrame();

private:
    const AxisBinding* findBinding(std::string_view axis) const;
    float keyAxis(const AxisBinding& binding) const;
    void capturePress();
    void queuePointer(PointerPhase phase, PointerId id, Vec2 position);
    void dispatchPointer(const PointerEvent& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void releaseEverything();
    Vec2 windowToOutput(int x, int y) const;

    Engine& engine_;
    std::vector<AxisBinding> bindings_;
    ControlBindings controls_ = ControlBindings::defaults();
    InputDevice lastDevice_ = InputDevice::Touch;
    bool capturing_ = false;
    std::optional<Captured> captured_;
    std::map<std::string, float, std::less<>> overrides_;
    Keyboard keyboard_;
    Gamepads gamepads_;
    StickRegistry sticks_;
    std::vector<PointerEvent> pendingPointers_;
    std::vector<PointerEvent> framePointers_;
    PointerFilter pointerFilter_;
    std::vector<PointerId> pointersDown_;  // as fed, so a lost focus can release them
    Vec2 mouse_;
    Vec2 pendingWheel_;
    Vec2 wheel_;
    int outputWidth_ = 1280;
    int outputHeight_ = 720;
    int windowWidth_ = 0;  // 0: same as the output
    int windowHeight_ = 0;
    std::uint64_t begunFrame_ = 0;
    bool begun_ = false;
};

}  // namespace engine
