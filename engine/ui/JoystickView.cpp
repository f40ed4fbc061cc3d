/*
 * Draws a stick as two screen-space circles, reading place, radius and value afresh from the
 * OnScreenJoystick on each draw, so the view keeps no state of its own.
 */
#include "engine/ui/JoystickView.h"

#include "engine/core/GameObject.h"
#include "engine/input/OnScreenJoystick.h"

namespace engine {

void JoystickView::draw(DrawList& list) {
    const OnScreenJoystick* stick = getComponent<OnScreenJoystick>();
    if (!stick || !stick->enabled()) return;
    Vec2 output{static_cast<float>(list.width), static_cast<float>(list.height)};
    Vec2 center = stick->centerPixels(output);
    float r = stick->radiusPixels(output);
    Vec2 value = stick->value();

    ShapeItem base;
    base.kind = ShapeKind::Circle;
    base.space = DrawSpace::Screen;
    base.center = center;
    base.size = {2.0f * r, 2.0f * r};
    base.color = baseColor;
    base.sortingOrder = sortingOrder;
    list.add(base);

    ShapeItem knob = base;
    // The stick's y is flipped because pixels grow downward: with a radius of 100, a value of (0,
    // 1) puts the knob 100 pixels above the centre.
    knob.center = center + Vec2{value.x, -value.y} * r;
    knob.size = base.size * knobScale;
    knob.color = knobColor;
    knob.sortingOrder = sortingOrder + 1;
    list.add(knob);
}

}  // namespace engine
