/*
 * Gathers SDL events and scripted calls into one state that the game reads frame by frame.
 * Presses, wheel turns and pointer events wait in pending buffers until beginFrame, run by the
 * engine's input hook, makes them the current frame's; held keys and stick positions change at
 * once. Pointer events pass through the filter and then to the on-screen sticks, while axes are
 * worked out when asked for, from overrides, pads, keys and sticks in that order of lookup. A
 * binding capture sits between the two halves of beginFrame, so a captured press is gone before
 * anything reads the frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

InputSystem::InputSystem(Engine& engine) : engine_(engine), bindings_(defaultAxisBindings()) {
    engine.setService<InputSystem>(this);
    // Looked up each frame rather than captured, so the hook is harmless once we are gone.
    Engine* owner = &engine;
    engine.addInputHook([owner] {
        if (InputSystem* input = owner->service<InputSystem>()) input->beginFrame();
    });
}

InputSystem::~InputSystem() {
    // Clears the service only while it still points here, so a system registered later stays in
    // place.
    if (engine_.service<InputSystem>() == this) engine_.setService<InputSystem>(nullptr);
}

// ---- sizes ----

void InputSystem::setOutputSize(int width, int height) {
    // At least 1, so that a zero size from a caller never reaches the scaling. For the window
    // fields below, zero also means "not set yet".
    outputWidth_ = std::max(width, 1);
    outputHeight_ = std::max(height, 1);
}

void InputSystem::setWindowSize(int width, int height) {
    windowWidth_ = std::max(width, 1);
    windowHeight_ = std::max(height, 1);
}

Vec2 InputSystem::outputSize() const {
    return {static_cast<float>(outputWidth_), static_cast<float>(outputHeight_)};
}

// Scales window points to output pixels: with a 1280x720 window and a 2560x1440 output, (100, 50)
// becomes (200, 100). Until a window size is set the scale is 1.
Vec2 InputSystem::windowToOutput(int x, int y) const {
    float sx = windowWidth_ > 0 ? static_cast<float>(outputWidth_) / static_cast<float>(windowWidth_) : 1.0f;
    float sy = windowHeight_ > 0 ? static_cast<float>(outputHeight_) / static_cast<float>(windowHeight_) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// ---- scripted feed ----

void InputSystem::setAxisOverride(std::string_view axis, float value) {
    // Out-of-range values are clamped, so 3 is held as 1. An override of 0 still counts as set in
    // getRawAxis and silences keys and pads there.
    overrides_.insert_or_assign(std::string(axis), std::clamp(value, -1.0f, 1.0f));
}

void InputSystem::clearAxisOverride(std::string_view axis) {
    if (auto it = overrides_.find(axis); it != overrides_.end()) overrides_.erase(it);
}

namespace {

// "gamepad a" -> the first pad's A, "gamepad2 start" -> the second pad's Start.
std::optional<std::pair<int, SDL_GameControllerButton>> padButtonNamed(std::string_view key) {
    // Lower-casing first lets "Gamepad2 Start" match: slot 1, rest "start". The name must outlive
    // rest, which is only a view into it.
    std::string name = Keyboard::normalizeName(key);
    int slot = 0;
    std::string_view rest;
    if (name.starts_with("gamepad ")) {
        rest = std::string_view(name).substr(8);
    } else if (name.starts_with("gamepad2 ")) {
        slot = 1;
        rest = std::string_view(name).substr(9);
    } else {
        return std::nullopt;
    }
    SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(std::string(rest).c_str());
    // A known prefix with an unknown button also returns nothing, and pressKey then treats the
    // whole text as a key name.
    if (button == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
    return std::pair{slot, button};
}

// Builds the name the other way round, as in (1, Start) to "gamepad2 start". Every slot but 0 gets
// the "gamepad2 " prefix, and a button SDL has no name for leaves the prefix alone.
std::string padKeyName(int slot, SDL_GameControllerButton button) {
    const char* name = SDL_GameControllerGetStringForButton(button);
    return std::string(slot == 0 ? "gamepad " : "gamepad2 ") + (name ? name : "");
}

}  // namespace

void InputSystem::pressKey(std::string_view key) {
    if (auto pad = padButtonNamed(key)) {
        gamepads_.press(pad->first, pad->second);
        // The first pad's presses also read by the old name for developer keys.
        keyboard_.press(padKeyName(pad->first, pad->second));
        lastDevice_ = InputDevice::Gamepad;
        return;
    }
    keyboard_.press(key);
    lastDevice_ = InputDevice::Keyboard;
}

void InputSystem::pointerDown(PointerId id, Vec2 position) { queuePointer(PointerPhase::Down, id, position); }
void InputSystem::pointerMove(PointerId id, Vec2 position) { queuePointer(PointerPhase::Move, id, position); }
void InputSystem::pointerUp(PointerId id, Vec2 position) { queuePointer(PointerPhase::Up, id, position); }
void InputSystem::pointerCancel(PointerId id, Vec2 position) { queuePointer(PointerPhase::Cancel, id, position); }

void InputSystem::queuePointer(PointerPhase phase, PointerId id, Vec2 position) {
    PointerEvent event{phase, id, position};
    // An id is listed once however many Downs arrive for it, so a lost focus sends it a single
    // Cancel.
    if (phase == PointerPhase::Down && std::find(pointersDown_.begin(), pointersDown_.end(), id) == pointersDown_.end()) {
        pointersDown_.push_back(id);
    }
    if (phase == PointerPhase::Up || phase == PointerPhase::Cancel) std::erase(pointersDown_, id);
    // Fed while this frame reads its input, after the frame took what was queued: it
    // belongs to this frame, so it steers in this frame like an axis does.
    if (engine_.readingInput() && begun_ && begunFrame_ == engine_.time().frameCount()) {
        // Listed before it is dispatched, so a handler that looks at pointerEvents() already finds
        // the event there.
        framePointers_.push_back(event);
        dispatchPointer(event);
        return;
    }
    pendingPointers_.push_back(event);
}

// ---- reading ----

float InputSystem::getAxis(std::string_view axis) const {
    float raw = getRawAxis(axis);
    // The on-screen sticks are asked only when the raw axis is exactly zero, so even a slight push
    // of a pad wins over them. An override of 0 also falls through to the sticks.
    return raw != 0.0f ? raw : sticks_.firstNonZero(axis);
}

float InputSystem::getRawAxis(std::string_view axis) const {
    // Looked up before the bindings, so a script can drive an axis name that has no binding at
    // all.
    if (auto it = overrides_.find(axis); it != overrides_.end()) return it->second;
    const AxisBinding* binding = findBinding(axis);
    if (!binding) return 0.0f;
    Vec2 stick = gamepads_.leftStick(binding->player);
    float pad = binding->stickAxis == StickAxis::X ? stick.x : stick.y;
    float keys = keyAxis(*binding);
    // Compares sizes but returns the signed value: pad -0.6 with no key held gives -0.6, pad 0.4
    // against a held key gives the key's 1 or -1. On a tie the keys win.
    return std::fabs(pad) > std::fabs(keys) ? pad : keys;
}

bool InputSystem::getKeyDown(std::string_view key) const { return keyboard_.down(key); }

// The player number doubles as the pad slot, so player 0 reads only the first slot's buttons. Keys
// are matched by physical position, not by name.
bool InputSystem::actionDown(int player, ControlAction action) const {
    return controls_.anyKey(player, action, [this](SDL_Scancode k) { return keyboard_.downCode(k); }) ||
           controls_.anyButton(player, action,
                               [this, player](SDL_GameControllerButton b) { return gamepads_.buttonDown(player, b); });
}

bool InputSystem::actionDown(ControlAction action) const {
    for (int player = 0; player < kControlPlayers; ++player) {
        if (actionDown(player, action)) return true;
    }
    return false;
}

void InputSystem::beginCapture() {
    capturing_ = true;
    // A press captured earlier but not yet taken is forgotten, so takeCaptured can only return one
    // from this capture.
    captured_.reset();
}

void InputSystem::cancelCapture() {
    capturing_ = false;
    captured_.reset();
}

std::optional<InputSystem::Captured> InputSystem::takeCaptured() {
    std::optional<Captured> out = captured_;
    captured_.reset();
    return out;
}

// While capturing, the frame's first key or button is taken and the frame's presses dropped.
void InputSystem::capturePress() {
    // Must run after the keyboard and pads have begun the frame, since it reads their new presses.
    // A key wins over a button pressed in the same frame; with neither, the capture goes on
    // waiting.
    if (!capturing_) return;
    Captured taken;
    if (SDL_Scancode key = keyboard_.firstDownCode(); key != SDL_SCANCODE_UNKNOWN) {
        taken.key = key;
    } else if (auto pad = gamepads_.firstDown()) {
        taken.device = BindingDevice::Gamepad;
        taken.pad = pad->first;
        taken.button = pad->second;
    } else {
        return;
    }
    captured_ = taken;
    capturing_ = false;
    // Both devices are cleared, so other presses of the same frame are lost too. Held state is
    // untouched: a bound key that stays down still moves its axis.
    keyboard_.dropFramePresses();
    gamepads_.dropFramePresses();
}

const AxisBinding* InputSystem::findBinding(std::string_view axis) const {
    auto it = std::find_if(bindings_.begin(), bindings_.end(), [axis](const AxisBinding& b) { return b.name == axis; });
    return it == bindings_.end() ? nullptr : &*it;
}

float InputSystem::keyAxis(const AxisBinding& binding) const {
    int player = binding.player;
    auto held = [this, player](ControlAction action) {
        return controls_.anyKey(player, action, [this](SDL_Scancode k) { return keyboard_.held(k); }) ||
               controls_.anyButton(player, action,
                                   [this, player](SDL_GameControllerButton b) { return gamepads_.buttonHeld(player, b); });
    };
    // Both directions held cancel out.
    return (held(binding.positive) ? 1.0f : 0.0f) - (held(binding.negative) ? 1.0f : 0.0f);
}

// ---- the frame ----

void InputSystem::beginFrame() {
    std::uint64_t frame = engine_.time().frameCount();
    // A second pass in the same frame would swap the new presses away. begun_ is needed beside the
    // number, because a first frame numbered 0 would otherwise look already begun.
    if (begun_ && frame == begunFrame_) return;
    begun_ = true;
    begunFrame_ = frame;
    keyboard_.beginFrame();
    gamepads_.beginFrame();
    capturePress();
    wheel_ = pendingWheel_;
    pendingWheel_ = {};
    // After the swap the pending list holds last frame's events, so it is emptied before any
    // handler runs.
    framePointers_.swap(pendingPointers_);
    pendingPointers_.clear();
    // A handler may feed another pointer event; that one is handled at once and joins the
    // list, so only the events taken here are walked (by copy, as the list may grow).
    std::size_t taken = framePointers_.size();
    for (std::size_t i = 0; i < taken; ++i) {
        PointerEvent event = framePointers_[i];
        dispatchPointer(event);
    }
}

void InputSystem::dispatchPointer(const PointerEvent& event) {
    // Updated before the filter is asked, so the mouse position stays current even for events the
    // filter keeps.
    if (event.id == kMousePointer) mouse_ = event.position;
    // The mouse drives the on-screen sticks as a finger does, so both count as touch.
    if (event.phase == PointerPhase::Down) lastDevice_ = InputDevice::Touch;
    Vec2 output = outputSize();
    if (pointerFilter_ && pointerFilter_(event, output)) return;
    sticks_.dispatch(event, output);
}

// ---- SDL events ----

void InputSystem::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            // Set on auto-repeats too, so a key still down after a lost focus reads as held again
            // once repeats arrive. The press below is limited to the first event.
            keyboard_.setHeld(event.key.keysym.scancode, true);
            if (!event.key.repeat) {
                keyboard_.press(event.key.keysym.sym);
                keyboard_.pressCode(event.key.keysym.scancode);
                lastDevice_ = InputDevice::Keyboard;
            }
            break;
        case SDL_KEYUP:
            keyboard_.setHeld(event.key.keysym.scancode, false);
            break;
        // Mouse events that SDL makes up from touches would press a stick twice.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            queuePointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, kMousePointer,
                         windowToOutput(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            queuePointer(PointerPhase::Move, kMousePointer, windowToOutput(event.motion.x, event.motion.y));
            break;
        // Likewise touches made up from the mouse.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            PointerPhase phase = event.type == SDL_FINGERDOWN   ? PointerPhase::Down
                                 : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                              : PointerPhase::Move;
            // SDL reports fingers as fractions of the window, so (0.5, 0.25) on a 1280x720 output
            // lands at (640, 180) with no window scaling.
            Vec2 position{event.tfinger.x * static_cast<float>(outputWidth_),
                          event.tfinger.y * static_cast<float>(outputHeight_)};
            queuePointer(phase, static_cast<PointerId>(event.tfinger.fingerId), position);
            break;
        }
        // Here "which" is a device index, while in the removal event it is the instance id; the
        // two are not interchangeable.
        case SDL_CONTROLLERDEVICEADDED:
            gamepads_.deviceAdded(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            gamepads_.deviceRemoved(event.cdevice.which);
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports reversed signs, so -1 becomes 1 and the direction keeps one
            // meaning.
            float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            scrollWheel(Vec2{event.wheel.preciseX, event.wheel.preciseY} * flip);
            break;
        }
        // Pad buttons also read as keys named "gamepad " (the first pad) or "gamepad2 " + SDL's
        // button name ("gamepad a", "gamepad dpup"), for developer keys.
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
            bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            int slot = gamepads_.buttonChanged(event.cbutton.which, button, down);
            if (down) {
                // A pad without a slot gives -1, which is raised to 0, so its press reads as the
                // first pad's key name.
                keyboard_.press(padKeyName(std::max(slot, 0), button));
                lastDevice_ = InputDevice::Gamepad;
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            // Only a stick leaving its rest switches the device; movement within the dead zone
            // does not.
            if (gamepads_.axisMoved(event.caxis.which, static_cast<SDL_GameControllerAxis>(event.caxis.axis),
                                    event.caxis.value)) {
                lastDevice_ = InputDevice::Gamepad;
            }
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        default:
            break;
    }
}

void InputSystem::handleWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        setWindowSize(event.data1, event.data2);
        // The event carries window points. The pixel size replaces them when the window is found,
        // else the points serve for both sizes.
        int width = event.data1;
        int height = event.data2;
        if (SDL_Window* window = SDL_GetWindowFromID(event.windowID)) SDL_GetWindowSizeInPixels(window, &width, &height);
        setOutputSize(width, height);
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        releaseEverything();
    }
}

// Keys and pointers let go while the window is away would otherwise stay held.
void InputSystem::releaseEverything() {
    keyboard_.releaseAll();
    gamepads_.releaseButtons();
    // Walks a copy, because each Cancel erases its id from pointersDown_. The cancels carry the
    // last mouse position, for fingers as well.
    std::vector<PointerId> down = pointersDown_;
    for (PointerId id : down) queuePointer(PointerPhase::Cancel, id, mouse_);
}

}  // namespace engine
