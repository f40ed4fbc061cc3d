#pragma once
// Coverage masks of rounded shapes: a box of whole pixels with its corners rounded (a circle
// or a capsule when the radius is half a side), as the share of each pixel the shape covers.
// Edges get partial coverage, so a mask drawn tinted shows smooth edges.
#include <cstdint>
#include <vector>

namespace engine {

// Writes width x height coverage values (0 outside, 255 inside), row by row from the top,
// into `out` (resized). The radius is clamped to half the shorter side.
void rasterRoundedBox(int width, int height, float radius, std::vector<std::uint8_t>& out);

}  // namespace engine
