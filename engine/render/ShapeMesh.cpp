#include "engine/render/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kHalfPi = 1.5707963f;

void addBox(Vec2 half, std::vector<Vec2>& out) {
    out.push_back({half.x, half.y});
    out.push_back({-half.x, half.y});
    out.push_back({-half.x, -half.y});
    out.push_back({half.x, -half.y});
}

// Adds a point unless it repeats the previous one (arcs of a capsule or circle meet), as a
// repeated point would make an empty triangle.
void addPoint(Vec2 p, std::vector<Vec2>& out) {
    if (!out.empty() && (out.back() - p).sqrLength() < 1e-12f) return;
    out.push_back(p);
}

// A quarter arc around `center` starting at angle `start` (radians), anticlockwise.
void addArc(Vec2 center, float radius, float start, int segments, std::vector<Vec2>& out) {
    for (int i = 0; i <= segments; ++i) {
        float a = start + kHalfPi * static_cast<float>(i) / static_cast<float>(segments);
        addPoint({center.x + radius * std::cos(a), center.y + radius * std::sin(a)}, out);
    }
}

// A box with its corners rounded by `radius`; with both halves equal to the radius in one
// axis this is a capsule, in both a circle.
void addRounded(Vec2 half, float radius, float pixelsPerUnit, std::vector<Vec2>& out) {
    int segments = quarterSegments(radius * pixelsPerUnit);
    Vec2 inner{half.x - radius, half.y - radius};
    addArc({inner.x, inner.y}, radius, 0.0f, segments, out);
    addArc({-inner.x, inner.y}, radius, kHalfPi, segments, out);
    addArc({-inner.x, -inner.y}, radius, 2.0f * kHalfPi, segments, out);
    addArc({inner.x, -inner.y}, radius, 3.0f * kHalfPi, segments, out);
    if (out.size() > 1 && (out.back() - out.front()).sqrLength() < 1e-12f) out.pop_back();
}

}  // namespace

int quarterSegments(float radiusPixels) {
    // About one segment per three pixels of arc, within bounds that keep small shapes round
    // and big ones cheap.
    int n = static_cast<int>(std::ceil(radiusPixels * kHalfPi / 3.0f));
    return std::clamp(n, 2, 24);
}

void shapeOutline(ShapeKind kind, Vec2 size, float cornerRadius, float pixelsPerUnit, std::vector<Vec2>& out) {
    out.clear();
    Vec2 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    switch (kind) {
        case ShapeKind::Box:
        case ShapeKind::Texture:
            addBox(half, out);
            return;
        case ShapeKind::RoundedBox: {
            float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
            if (radius <= 0.0f) {
                addBox(half, out);
            } else {
                addRounded(half, radius, pixelsPerUnit, out);
            }
            return;
        }
        case ShapeKind::Capsule:
            addRounded(half, std::min(half.x, half.y), pixelsPerUnit, out);
            return;
        case ShapeKind::Circle:
            addRounded({half.x, half.x}, half.x, pixelsPerUnit, out);
            return;
        case ShapeKind::Triangle:
            out.push_back({half.x, 0.0f});
            out.push_back({-half.x, half.y});
            out.push_back({-half.x, -half.y});
            return;
    }
}

}  // namespace engine
