#pragma once
// What a camera sees, as plain values: the world point at the centre of the output, half the
// view height in world units and the colour behind everything. Backends draw through this so
// they need no scene objects.
#include "engine/core/Math.h"

namespace engine {

struct OutputSize {
    int width = 1280;
    int height = 720;
    constexpr bool operator==(const OutputSize&) const = default;
};

struct CameraView {
    Vec2 position;
    float orthographicSize = 5.0f;  // half the view height in world units
    Color background = Color::rgba8(30, 30, 36);

    // Pixels per world unit for an output of this size (the height sets the scale).
    float pixelsPerUnit(OutputSize output) const;
    // Screen pixels: origin top left, y down.
    Vec2 worldToScreen(Vec2 world, OutputSize output) const;
    Vec2 screenToWorld(Vec2 screen, OutputSize output) const;
    // Half the view width in world units (depends on the output's aspect).
    float halfWidth(OutputSize output) const;
};

}  // namespace engine
