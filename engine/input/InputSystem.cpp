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
    if (engine_.service<InputSystem>() == this) engine_.setService<InputSystem>(nullptr);
}

// ---- sizes ----

void InputSystem::setOutputSize(int width, int height) {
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

Vec2 InputSystem::windowToOutput(int x, int y) const {
    float sx = windowWidth_ > 0 ? static_cast<float>(outputWidth_) / static_cast<float>(windowWidth_) : 1.0f;
    float sy = windowHeight_ > 0 ? static_cast<float>(outputHeight_) / static_cast<float>(windowHeight_) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// ---- scripted feed ----

void InputSystem::setAxisOverride(std::string_view axis, float value) {
    overrides_.insert_or_assign(std::string(axis), std::clamp(value, -1.0f, 1.0f));
}

void InputSystem::clearAxisOverride(std::string_view axis) {
    if (auto it = overrides_.find(axis); it != overrides_.end()) overrides_.erase(it);
}

void InputSystem::pressKey(std::string_view key) { keyboard_.press(key); }

void InputSystem::pointerDown(PointerId id, Vec2 position) { queuePointer(PointerPhase::Down, id, position); }
void InputSystem::pointerMove(PointerId id, Vec2 position) { queuePointer(PointerPhase::Move, id, position); }
void InputSystem::pointerUp(PointerId id, Vec2 position) { queuePointer(PointerPhase::Up, id, position); }
void InputSystem::pointerCancel(PointerId id, Vec2 position) { queuePointer(PointerPhase::Cancel, id, position); }

void InputSystem::queuePointer(PointerPhase phase, PointerId id, Vec2 position) {
    PointerEvent event{phase, id, position};
    if (phase == PointerPhase::Down && std::find(pointersDown_.begin(), pointersDown_.end(), id) == pointersDown_.end()) {
        pointersDown_.push_back(id);
    }
    if (phase == PointerPhase::Up || phase == PointerPhase::Cancel) std::erase(pointersDown_, id);
    // Fed while this frame reads its input, after the frame took what was queued: it
    // belongs to this frame, so it steers in this frame like an axis does.
    if (engine_.readingInput() && begun_ && begunFrame_ == engine_.time().frameCount()) {
        framePointers_.push_back(event);
        dispatchPointer(event);
        return;
    }
    pendingPointers_.push_back(event);
}

// ---- reading ----

float InputSystem::getAxis(std::string_view axis) const {
    float raw = getRawAxis(axis);
    return raw != 0.0f ? raw : sticks_.firstNonZero(axis);
}

float InputSystem::getRawAxis(std::string_view axis) const {
    if (auto it = overrides_.find(axis); it != overrides_.end()) return it->second;
    const AxisBinding* binding = findBinding(axis);
    if (!binding) return 0.0f;
    Vec2 stick = gamepads_.leftStick(binding->gamepadSlot);
    float pad = binding->stickAxis == StickAxis::X ? stick.x : stick.y;
    float keys = keyAxis(*binding);
    return std::fabs(pad) > std::fabs(keys) ? pad : keys;
}

bool InputSystem::getKeyDown(std::string_view key) const { return keyboard_.down(key); }

const AxisBinding* InputSystem::findBinding(std::string_view axis) const {
    auto it = std::find_if(bindings_.begin(), bindings_.end(), [axis](const AxisBinding& b) { return b.name == axis; });
    return it == bindings_.end() ? nullptr : &*it;
}

float InputSystem::keyAxis(const AxisBinding& binding) const {
    auto anyHeld = [this](const std::vector<SDL_Scancode>& keys) {
        return std::any_of(keys.begin(), keys.end(), [this](SDL_Scancode k) { return keyboard_.held(k); });
    };
    // Both directions held cancel out.
    return (anyHeld(binding.positiveKeys) ? 1.0f : 0.0f) - (anyHeld(binding.negativeKeys) ? 1.0f : 0.0f);
}

// ---- the frame ----

void InputSystem::beginFrame() {
    std::uint64_t frame = engine_.time().frameCount();
    if (begun_ && frame == begunFrame_) return;
    begun_ = true;
    begunFrame_ = frame;
    keyboard_.beginFrame();
    wheel_ = pendingWheel_;
    pendingWheel_ = {};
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
    if (event.id == kMousePointer) mouse_ = event.position;
    Vec2 output = outputSize();
    if (pointerFilter_ && pointerFilter_(event, output)) return;
    sticks_.dispatch(event, output);
}

// ---- SDL events ----

void InputSystem::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            keyboard_.setHeld(event.key.keysym.scancode, true);
            if (!event.key.repeat) keyboard_.press(event.key.keysym.sym);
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
            Vec2 position{event.tfinger.x * static_cast<float>(outputWidth_),
                          event.tfinger.y * static_cast<float>(outputHeight_)};
            queuePointer(phase, static_cast<PointerId>(event.tfinger.fingerId), position);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            gamepads_.deviceAdded(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            gamepads_.deviceRemoved(event.cdevice.which);
            break;
        case SDL_MOUSEWHEEL: {
            float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            scrollWheel(Vec2{event.wheel.preciseX, event.wheel.preciseY} * flip);
            break;
        }
        // Pad buttons read as keys named "gamepad " + SDL's button name ("gamepad a",
        // "gamepad dpup"), so menus take them like keys.
        case SDL_CONTROLLERBUTTONDOWN:
            if (const char* button = SDL_GameControllerGetStringForButton(
                    static_cast<SDL_GameControllerButton>(event.cbutton.button))) {
                keyboard_.press(std::string("gamepad ") + button);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            gamepads_.axisMoved(event.caxis.which, static_cast<SDL_GameControllerAxis>(event.caxis.axis),
                                event.caxis.value);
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
    std::vector<PointerId> down = pointersDown_;
    for (PointerId id : down) queuePointer(PointerPhase::Cancel, id, mouse_);
}

}  // namespace engine
