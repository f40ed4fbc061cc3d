#include "presentation/CameraFraming.h"

#include <algorithm>

namespace camera_framing {
namespace {

struct Range {
    float lo;
    float hi;
};

// Fighters are framed this far inside the safe area's edge, so that rounding never puts one
// on the wrong side of it.
constexpr float kEdgeSlack = 1e-3f;

// The fighters' extent along one axis, widened by the slack; empty (lo > hi) without fighters.
Range extent(std::span<const engine::Vec2> fighters, float engine::Vec2::*axis) {
    if (fighters.empty()) return {1.0f, -1.0f};
    Range r{fighters.front().*axis, fighters.front().*axis};
    for (const engine::Vec2& p : fighters) {
        r.lo = std::min(r.lo, p.*axis);
        r.hi = std::max(r.hi, p.*axis);
    }
    return {r.lo - kEdgeSlack, r.hi + kEdgeSlack};
}

// The half length a view needs along an axis so that `spread` fits inside its safe part.
float neededHalf(const Range& fighters, float lowShare, float highShare) {
    float safePart = 1.0f - lowShare - highShare;
    if (fighters.lo > fighters.hi || safePart <= 0.0f) return 0.0f;
    return (fighters.hi - fighters.lo) / (2.0f * safePart);
}

// The largest half length along an axis whose view, centred, shows no more than the allowed
// share beyond an arena of this length.
float fittingHalf(float arenaLength) { return arenaLength / (2.0f * (1.0f - kBeyondWallsShare)); }

// Centres along an axis at which the view shows no more beyond the arena than allowed, or than
// it must when it is wider than the arena.
Range wallCentres(float arenaLo, float arenaHi, float half) {
    float length = 2.0f * half;
    float allowed = std::max(kBeyondWallsShare * length, length - (arenaHi - arenaLo));
    return {arenaLo + half - allowed, arenaHi - half + allowed};
}

// Centres along an axis that keep every fighter inside the safe part of the view.
Range fighterCentres(const Range& fighters, float half, float lowShare, float highShare) {
    float length = 2.0f * half;
    return {fighters.hi - half + highShare * length, fighters.lo + half - lowShare * length};
}

float clampTo(float value, const Range& r) {
    if (r.lo > r.hi) return (r.lo + r.hi) / 2.0f;  // rounding left no room: the middle
    return std::clamp(value, r.lo, r.hi);
}

// The wall rule first; the fighters' safe area wins where they disagree.
float placeCentre(float wanted, float arenaLo, float arenaHi, const Range& fighters, float half, float lowShare,
                  float highShare) {
    float centre = clampTo(wanted, wallCentres(arenaLo, arenaHi, half));
    if (fighters.lo > fighters.hi) return centre;
    return clampTo(centre, fighterCentres(fighters, half, lowShare, highShare));
}

float beyondShare(float viewLo, float viewHi, float arenaLo, float arenaHi) {
    float length = viewHi - viewLo;
    if (length <= 0.0f) return 0.0f;
    float outside = std::max(0.0f, arenaLo - viewLo) + std::max(0.0f, viewHi - arenaHi);
    return std::min(outside, length) / length;
}

}  // namespace

SafeShares safeShares(float width, float height, float marginShare, float topBandPixels) {
    if (width <= 0.0f || height <= 0.0f) return {};
    float margin = marginShare * std::min(width, height);
    float side = margin / width;
    float bottom = margin / height;
    return {side, side, bottom, std::max(margin, topBandPixels) / height};
}

float beyondWalls(const View& view, const ArenaBox& arena) {
    float hw = view.halfWidth();
    float hh = view.halfHeight;
    float x = beyondShare(view.centre.x - hw, view.centre.x + hw, arena.min.x, arena.max.x);
    float y = beyondShare(view.centre.y - hh, view.centre.y + hh, arena.min.y, arena.max.y);
    return std::max(x, y);
}

bool insideSafeArea(engine::Vec2 point, const View& view, const SafeShares& safe) {
    float w = 2.0f * view.halfWidth();
    float h = 2.0f * view.halfHeight;
    float left = view.centre.x - w / 2.0f + safe.left * w;
    float right = view.centre.x + w / 2.0f - safe.right * w;
    float bottom = view.centre.y - h / 2.0f + safe.bottom * h;
    float top = view.centre.y + h / 2.0f - safe.top * h;
    return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
}

View frame(const View& wanted, std::span<const engine::Vec2> fighters, const ArenaBox& arena, const SafeShares& safe) {
    float aspect = wanted.aspect > 0.0f ? wanted.aspect : 1.0f;
    Range xs = extent(fighters, &engine::Vec2::x);
    Range ys = extent(fighters, &engine::Vec2::y);
    float fitting = std::min(fittingHalf(arena.max.x - arena.min.x) / aspect, fittingHalf(arena.max.y - arena.min.y));
    float needed = std::max(neededHalf(xs, safe.left, safe.right) / aspect, neededHalf(ys, safe.bottom, safe.top));
    View out = wanted;
    out.aspect = aspect;
    out.halfHeight = std::max(std::min(wanted.halfHeight, fitting), needed);
    float hw = out.halfWidth();
    out.centre.x = placeCentre(wanted.centre.x, arena.min.x, arena.max.x, xs, hw, safe.left, safe.right);
    out.centre.y = placeCentre(wanted.centre.y, arena.min.y, arena.max.y, ys, out.halfHeight, safe.bottom, safe.top);
    return out;
}

}  // namespace camera_framing
