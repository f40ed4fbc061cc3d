#include "engine/input/OnScreenJoystick.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {

bool OnScreenJoystick::boundTo(std::string_view axis) const {
    return !axis.empty() && (axis == horizontalAxis || axis == verticalAxis);
}

float OnScreenJoystick::axisValue(std::string_view axis) const {
    if (axis.empty()) return 0.0f;
    if (axis == horizontalAxis) return value_.x;
    if (axis == verticalAxis) return value_.y;
    return 0.0f;
}

bool OnScreenJoystick::handlePointer(const PointerEvent& event, Vec2 outputSize) {
    if (event.phase == PointerPhase::Down) {
        // One pointer at a time: a second finger is refused, so another stick may take it.
        if (pointer_) return false;
        float r = radiusPixels(outputSize);
        if (Vec2::distance(event.position, centerPixels(outputSize)) > r) return false;
        pointer_ = event.id;
        follow(event.position, outputSize);
        return true;
    }
    // An empty pointer_ differs from any id, so a free stick ignores drags and releases.
    if (pointer_ != event.id) return false;
    if (event.phase == PointerPhase::Move) {
        follow(event.position, outputSize);
    } else {
        release();
    }
    return true;
}

void OnScreenJoystick::release() {
    pointer_.reset();
    value_ = {};
}

Vec2 OnScreenJoystick::centerPixels(Vec2 outputSize) const {
    return {anchor.x * outputSize.x, anchor.y * outputSize.y};
}

float OnScreenJoystick::radiusPixels(Vec2 outputSize) const { return radius * outputSize.y; }

// The centre and a pointer on it come through different roundings (the anchor is a fraction of
// the output a layout worked out, a finger's place a fraction of the screen), so a pointer held
// on the centre can miss it by an ulp and read about 1e-7 instead of rest, which would then
// outvote a keyboard or pad at rest. Closer than a sliver of a pixel is the centre.
Vec2 OnScreenJoystick::restAtCentre(Vec2 offsetPixels) {
    constexpr float kRestPixels = 1.0f / 64.0f;
    if (std::fabs(offsetPixels.x) < kRestPixels) offsetPixels.x = 0.0f;
    if (std::fabs(offsetPixels.y) < kRestPixels) offsetPixels.y = 0.0f;
    return offsetPixels;
}

void OnScreenJoystick::follow(Vec2 position, Vec2 outputSize) {
    float r = radiusPixels(outputSize);
    if (r <= 0.0f) return;
    Vec2 offset = restAtCentre(position - centerPixels(outputSize)) / r;
    if (offset.sqrLength() > 1.0f) offset = offset.normalized();
    // Screen y grows downwards; the axis grows upwards (a centred y stays +0).
    value_ = {offset.x, offset.y == 0.0f ? 0.0f : -offset.y};
}

void OnScreenJoystick::onEnable() {
    InputSystem* input = engine().service<InputSystem>();
    if (!input) {
        Log::warning("The on-screen stick on '" + gameObject().name() +
                     "' has no input system to feed; create the InputSystem before the scene.");
        return;
    }
    input->sticks().add(*this);
}

void OnScreenJoystick::onDisable() {
    // Ends a drag in progress, or the value would stay deflected once the stick is off the list.
    release();
    if (InputSystem* input = engine().service<InputSystem>()) input->sticks().remove(*this);
}

}  // namespace engine
