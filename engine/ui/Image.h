#pragma once
// A filled rectangle: a colour, optionally with rounded corners or as a circle, or a texture
// tinted by the colour. An optional soft shadow sits below and behind it.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    Color color;
    std::string texture;  // a resource name; empty: a plain colour
    float cornerRadius = 0.0f;  // reference units
    bool circle = false;  // a circle as wide as the rectangle
    float shadow = 0.0f;  // drop of the shadow in reference units; 0: none
    Color shadowColor = Color::rgba8(0, 0, 0, 90);

    void paint(DrawList& list, const UiFrame& frame, int sortingOrder) const override;
};

}  // namespace engine
