#pragma once
// Where the fight camera may stand and how wide it may look. Two rules bound the view: every
// living fighter's main body stays inside the safe area (clear of the screen's margin and
// below the HUD's top row), and at most a twentieth of the view's width or height shows the
// world beyond the arena's walls, floor and ceiling. When fighters are too far apart for both,
// the view widens just enough to keep them in the safe area and the wall rule gives way.
#include <span>

#include "engine/core/Math.h"

namespace camera_framing {

inline constexpr float kBeyondWallsShare = 0.05f;  // of the view's width or height

// The view as a rectangle in the world.
struct View {
    engine::Vec2 centre;
    float halfHeight = 0.0f;  // the orthographic size
    float aspect = 16.0f / 9.0f;  // width over height
    float halfWidth() const { return halfHeight * aspect; }
};

// The arena's outer faces: the walls, floor and ceiling belong to it.
struct ArenaBox {
    engine::Vec2 min;
    engine::Vec2 max;
};

// The safe area as shares of the view cut from each edge.
struct SafeShares {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
};

// The safe area of an output of `width` x `height` pixels: a margin of `marginShare` of the
// shorter side on every edge, and at the top at least `topBandPixels` (the HUD's top row).
SafeShares safeShares(float width, float height, float marginShare, float topBandPixels);

// The larger of the shares of the view's width and of its height that lie beyond the arena.
float beyondWalls(const View& view, const ArenaBox& arena);
// Whether a world point lies inside the view's safe area (edges included).
bool insideSafeArea(engine::Vec2 point, const View& view, const SafeShares& safe);

// The view nearest to `wanted` (its centre and size kept where the rules allow) that keeps
// every point of `fighters` in the safe area and, where the fighters leave room for it, shows
// no more than kBeyondWallsShare beyond the arena. The aspect is kept.
View frame(const View& wanted, std::span<const engine::Vec2> fighters, const ArenaBox& arena, const SafeShares& safe);

}  // namespace camera_framing
