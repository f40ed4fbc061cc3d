/*
 * Converts between world units and output pixels; the height alone sets the scale, so a wider
 * output shows more of the world.
 */
#include "engine/render/CameraView.h"

namespace engine {
namespace {
// A degenerate size would divide by zero; such views draw at a tiny scale instead.
constexpr float kMinSize = 1e-4f;
}  // namespace

float CameraView::pixelsPerUnit(OutputSize output) const {
    float size = orthographicSize > kMinSize ? orthographicSize : kMinSize;
    // The height spans twice the half-height: 720 pixels at size 5 give 720 / 10 = 72 pixels per
    // unit.
    return static_cast<float>(output.height) / (2.0f * size);
}

Vec2 CameraView::worldToScreen(Vec2 world, OutputSize output) const {
    float ppu = pixelsPerUnit(output);
    // World y points up and screen y down, hence the swapped subtraction: at 1280x720, size 5 and
    // the camera at the origin, (1, 1) lands on (712, 288).
    return {(world.x - position.x) * ppu + output.width * 0.5f, output.height * 0.5f - (world.y - position.y) * ppu};
}

Vec2 CameraView::screenToWorld(Vec2 screen, OutputSize output) const {
    float ppu = pixelsPerUnit(output);
    return {position.x + (screen.x - output.width * 0.5f) / ppu, position.y + (output.height * 0.5f - screen.y) / ppu};
}

float CameraView::halfWidth(OutputSize output) const {
    return output.height > 0 ? orthographicSize * output.width / static_cast<float>(output.height) : 0.0f;
}

}  // namespace engine
