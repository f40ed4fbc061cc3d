#pragma once
// Drawing straight into 32-bit ARGB pixels (alpha in the top byte), for the software
// renderer's own surface: solid and translucent rectangles, coverage masks tinted to a colour,
// and turned rounded boxes with smooth edges. SDL's software blending goes through a generic
// per-pixel path (and a scratch surface per translucent triangle); these loops are plain
// integer arithmetic. Everything is clipped to the pixels and to `clip`.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  // pixels from one row to the next
};

// A rounded box in output pixels: centre, half sides, corner radius, and its rotation as the
// cosine and sine of the angle that turns its local axes onto the output's (y down).
struct TurnedBox {
    Vec2 center;
    Vec2 half;
    float radius = 0.0f;
    float cosA = 1.0f;
    float sinA = 0.0f;
};

// `color` channels are 0..255; alpha 255 overwrites, below it blends over what is there.
void fillPixels(const PixelTarget& target, PixelRect rect, PixelRect clip, Color32 color);
// Blends `color` through the coverage mask: mask pixel (i, j) lands on (at.x + i, at.y + j),
// `from` picks the part of the mask (of `maskPitch` bytes a row) that is drawn.
void blendMask(const PixelTarget& target, const std::uint8_t* mask, int maskPitch, PixelRect from, PixelRect at,
               PixelRect clip, Color32 color);
// Blends `color` over every pixel the box covers, by its share of the pixel.
void blendTurnedBox(const PixelTarget& target, const TurnedBox& box, PixelRect clip, Color32 color);

}  // namespace engine
