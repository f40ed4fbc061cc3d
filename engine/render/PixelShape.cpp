/*
 * Turns a draw-list shape into output pixels: the sides are scaled, the radius is derived from
 * them and limited, and the rotation becomes swapped sides or a cosine and sine.
 */
#include "engine/render/PixelShape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

std::optional<PixelShape> pixelShape(const ShapeItem& item, Vec2 center, float pixelsPerUnit) {
    PixelShape out;
    out.center = center;
    float w = std::fabs(item.size.x) * pixelsPerUnit;
    float h = std::fabs(item.size.y) * pixelsPerUnit;
    switch (item.kind) {
        case ShapeKind::Box:
            break;
        case ShapeKind::RoundedBox:
            out.radius = std::max(item.cornerRadius, 0.0f) * pixelsPerUnit;
            break;
        case ShapeKind::Capsule:
            out.radius = 0.5f * std::min(w, h);
            break;
        case ShapeKind::Circle:
            h = w;
            out.radius = 0.5f * w;
            break;
        case ShapeKind::Texture:
        case ShapeKind::Triangle:
            return std::nullopt;
    }
    // The test is negated so that a NaN side is refused as well.
    if (!(w >= 1.0f && h >= 1.0f)) return std::nullopt;
    out.radius = std::min(out.radius, 0.5f * std::min(w, h));
    float turns = item.rotation / 90.0f;
    float nearest = std::round(turns);
    out.aligned = std::fabs(turns - nearest) <= 1e-4f;
    // At 90 degrees `nearest` is 1, so a 40 by 10 box becomes 10 by 40; at 180 it keeps its sides.
    if (out.aligned && static_cast<long>(nearest) % 2 != 0) std::swap(w, h);
    out.size = {w, h};
    float a = item.rotation * kDegToRad;
    out.cosA = std::cos(a);
    out.sinA = std::sin(a);
    return out;
}

}  // namespace engine
