#pragma once
// Outlines of the filled shapes, as convex polygons around the shape's centre in its own
// unrotated frame (y up). Backends fan them into triangles, so rotation is just a transform.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// `pixelsPerUnit` picks how finely curves are cut: enough that edges look round on screen.
// Appends the outline to `out` (which is cleared first). Texture shapes outline as boxes.
void shapeOutline(ShapeKind kind, Vec2 size, float cornerRadius, float pixelsPerUnit, std::vector<Vec2>& out);

// How many segments a quarter turn of a curve with this radius in pixels needs.
int quarterSegments(float radiusPixels);

}  // namespace engine
