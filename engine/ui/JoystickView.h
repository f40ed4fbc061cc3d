#pragma once
// The picture of an on-screen stick: a base circle where the stick sits and a knob moved by
// its value. Added next to an OnScreenJoystick on the same object; draws nothing without one.
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

class JoystickView : public Drawable {
public:
    float knobScale = 0.45f;  // knob radius, as a fraction of the base radius
    Color baseColor = Color::rgba8(255, 255, 255, 60);
    Color knobColor = Color::rgba8(255, 255, 255, 160);
    int sortingOrder = 1000;  // above the game

    void draw(DrawList& list) override;
};

}  // namespace engine
