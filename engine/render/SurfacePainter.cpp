#include "engine/render/SurfacePainter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
int pixel(float v) { return static_cast<int>(std::lround(v)); }
}  // namespace

void SurfacePainter::draw(const PixelShape& shape, PixelRect clip, Color32 color) {
    if (!shape.aligned) {
        drawTurned(shape, clip, color);
        return;
    }
    if (shape.radius > 0.0f && std::max(shape.size.x, shape.size.y) <= ShapeTextures::kWholeSide) {
        ShapeTextureKey key = ShapeTextures::keyFor(shape.size.x, shape.size.y, shape.radius);
        if (const auto* mask = masks_.mask(key)) {
            PixelRect at{pixel(shape.center.x - 0.5f * static_cast<float>(key.width)),
                         pixel(shape.center.y - 0.5f * static_cast<float>(key.height)), key.width, key.height};
            blendMask(target_, mask->data(), key.width, {0, 0, key.width, key.height}, at, clip, color);
            return;
        }
    }
    drawSliced(shape, clip, color);
}

PixelRect SurfacePainter::filledRect(const PixelShape& shape) {
    int x0 = pixel(shape.center.x - 0.5f * shape.size.x);
    int x1 = pixel(shape.center.x + 0.5f * shape.size.x);
    int y0 = pixel(shape.center.y - 0.5f * shape.size.y);
    int y1 = pixel(shape.center.y + 0.5f * shape.size.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

void SurfacePainter::drawSliced(const PixelShape& shape, PixelRect clip, Color32 color) {
    PixelRect box = filledRect(shape);
    int x0 = box.x;
    int y0 = box.y;
    int x1 = box.x + box.w;
    int y1 = box.y + box.h;
    int w = box.w;
    int h = box.h;
    if (w <= 0 || h <= 0) return;
    int r = std::min({pixel(shape.radius), w / 2, h / 2});
    const std::vector<std::uint8_t>* disc = r > 0 ? masks_.mask({2 * r, 2 * r, 8 * r}) : nullptr;
    if (r > 0 && !disc) {
        drawTurned(shape, clip, color);  // a disc too big to cache: computed pixel by pixel
        return;
    }
    // The middle band at full height, then the bands between the corners above and below
    // it, then the corners: every pixel is covered once, so translucent panels blend evenly.
    fillPixels(target_, {x0, y0 + r, w, h - 2 * r}, clip, color);
    if (r == 0) return;
    fillPixels(target_, {x0 + r, y0, w - 2 * r, r}, clip, color);
    fillPixels(target_, {x0 + r, y1 - r, w - 2 * r, r}, clip, color);
    const int pitch = 2 * r;
    blendMask(target_, disc->data(), pitch, {0, 0, r, r}, {x0, y0, r, r}, clip, color);
    blendMask(target_, disc->data(), pitch, {r, 0, r, r}, {x1 - r, y0, r, r}, clip, color);
    blendMask(target_, disc->data(), pitch, {0, r, r, r}, {x0, y1 - r, r, r}, clip, color);
    blendMask(target_, disc->data(), pitch, {r, r, r, r}, {x1 - r, y1 - r, r, r}, clip, color);
}

void SurfacePainter::drawTurned(const PixelShape& shape, PixelRect clip, Color32 color) {
    // The output's y runs down, so the turn that is anticlockwise on screen has its sine
    // negated in output pixels.
    TurnedBox box{shape.center, shape.size * 0.5f, shape.radius, shape.cosA, shape.aligned ? 0.0f : -shape.sinA};
    if (shape.aligned) box.cosA = 1.0f;
    blendTurnedBox(target_, box, clip, color);
}

}  // namespace engine
