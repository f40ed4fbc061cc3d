#pragma once
// A box, rounded box, capsule or circle of a draw list in output pixels: where it lies, its
// sides and corner radius, and how it is turned. The painters draw these shapes from it.
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

struct PixelShape {
    Vec2 center;
    Vec2 size;  // on the output's axes when aligned, else in the shape's own axes
    float radius = 0.0f;  // 0 for a plain box; at most half the shorter side
    bool aligned = true;  // turned by a whole number of quarter turns
    float cosA = 1.0f;    // the turn, anticlockwise as seen on the output, when not aligned
    float sinA = 0.0f;
};

// Null for kinds drawn otherwise (triangles, textures) and for shapes under a pixel across.
// `pixelsPerUnit` is 1 for screen items; `center` is the item's centre in output pixels.
std::optional<PixelShape> pixelShape(const ShapeItem& item, Vec2 center, float pixelsPerUnit);

}  // namespace engine
