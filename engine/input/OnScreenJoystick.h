#pragma once
// A stick drawn on the screen and dragged with the mouse or a finger. It sits at a fixed
// place in screen space, takes the pointer that presses inside it and follows that pointer
// until it is released; the knob stays within the base. Its value feeds two named axes.
// It draws nothing itself: a JoystickView (engine/ui) on the same object shows it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class OnScreenJoystick : public Component {
public:
    OnScreenJoystick() { ignoreContacts(); }

    // Axis names fed by the stick's x and y; an empty name feeds nothing.
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    Vec2 anchor{0.15f, 0.75f};  // centre, as a fraction of the output width and height from top left
    float radius = 0.15f;  // base radius, as a fraction of the output height

    // x right, y up, within the unit circle; exactly zero at rest (released, or held on the centre).
    Vec2 value() const { return value_; }
    bool held() const { return pointer_.has_value(); }
    bool boundTo(std::string_view axis) const;
    // The part of the value that feeds the axis; 0 when the stick is not bound to it.
    float axisValue(std::string_view axis) const;

    // Called by the input system; true when this stick took the event.
    bool handlePointer(const PointerEvent& event, Vec2 outputSize);
    // Lets go of the pointer and returns to rest.
    void release();

    Vec2 centerPixels(Vec2 outputSize) const;
    float radiusPixels(Vec2 outputSize) const;

    void onEnable() override;
    void onDisable() override;

private:
    void follow(Vec2 position, Vec2 outputSize);
    static Vec2 restAtCentre(Vec2 offsetPixels);

    std::optional<PointerId> pointer_;
    Vec2 value_;
};

}  // namespace engine
