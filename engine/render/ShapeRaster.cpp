#include "engine/render/ShapeRaster.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Signed distance in pixels from a point (relative to the box's centre) to the edge of a box
// of these half sides with corners of this radius: negative inside.
float roundedBoxDistance(float x, float y, float halfW, float halfH, float radius) {
    float qx = std::fabs(x) - (halfW - radius);
    float qy = std::fabs(y) - (halfH - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - radius;
}

}  // namespace

void rasterRoundedBox(int width, int height, float radius, std::vector<std::uint8_t>& out) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    out.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    float halfW = 0.5f * static_cast<float>(width);
    float halfH = 0.5f * static_cast<float>(height);
    float r = std::clamp(radius, 0.0f, std::min(halfW, halfH));
    for (int row = 0; row < height; ++row) {
        float y = static_cast<float>(row) + 0.5f - halfH;
        for (int col = 0; col < width; ++col) {
            float x = static_cast<float>(col) + 0.5f - halfW;
            // A pixel's coverage falls from 1 to 0 over the pixel that the edge crosses.
            float cover = std::clamp(0.5f - roundedBoxDistance(x, y, halfW, halfH, r), 0.0f, 1.0f);
            out[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(col)] =
                static_cast<std::uint8_t>(std::lround(cover * 255.0f));
        }
    }
}

}  // namespace engine
