/*
 * Paints plain rectangles, coverage masks and rotated rounded boxes into a 32-bit pixel buffer,
 * source over destination. Each entry point cuts its area to the target and the clip, packs the
 * colour at full alpha, then walks the remaining rows with the colour's own alpha as the blend
 * weight. Solid spans take the four-pixel row path, and partly covered pixels are blended singly
 * with coverage times alpha. Both paths round alike, so they meet without a seam. Nothing is kept
 * between calls.
 */
#include "engine/render/PixelBlend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Rectangles that don't overlap give zero width or height, never a negative one; x and y may then
// lie outside both, so callers test w and h before using them.
PixelRect intersect(PixelRect a, PixelRect b) {
    int x0 = std::max(a.x, b.x);
    int y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w);
    int y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

PixelRect bounds(const PixelTarget& target, PixelRect clip) {
    return intersect({0, 0, target.width, target.height}, clip);
}

std::uint32_t pack(Color32 c) {
    return (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
}

// (s * a + d * (255 - a)) / 255 rounded, per 16-bit lane of two lanes of 0..255.
inline std::uint32_t mixLanes(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
    // A lane peaks at 255 * 255 + 128 = 65153, so it never carries into its neighbour. The 128
    // rounds to nearest: s = 255, d = 0, a = 128 gives 32768, then (32768 + 128) >> 8 = 128.
    std::uint32_t t = s * a + d * (255u - a) + 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Source over destination: every channel (alpha too) becomes src * a + dst * (1 - a).
inline std::uint32_t over(std::uint32_t dst, std::uint32_t src, std::uint32_t a) {
    std::uint32_t rb = mixLanes(src & 0x00FF00FFu, dst & 0x00FF00FFu, a);
    std::uint32_t ag = mixLanes((src >> 8) & 0x00FF00FFu, (dst >> 8) & 0x00FF00FFu, a);
    return rb | (ag << 8);
}

// Four pixels at once in 16-bit lanes (GCC's and Clang's vector types, which become SSE2 or
// NEON), with the same arithmetic as `over`.
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Lanes16 = std::uint16_t __attribute__((vector_size(32)));

// `four` must hold `src` four times. memcpy lets the row start at any pixel, with no 16-byte
// alignment; a count of 10 is two blocks and two single pixels.
void setRow(std::uint32_t* row, int count, Bytes16 four, std::uint32_t src) {
    int x = 0;
    for (; x + 4 <= count; x += 4) std::memcpy(row + x, &four, sizeof four);
    for (; x < count; ++x) row[x] = src;
}

void blendRow(std::uint32_t* row, int count, std::uint32_t src, std::uint32_t a) {
    std::uint32_t four[4] = {src, src, src, src};
    Bytes16 srcBytes;
    std::memcpy(&srcBytes, four, sizeof srcBytes);
    if (a == 255) {
        setRow(row, count, srcBytes, src);
        return;
    }
    // The source's share and the rounding 128 are the same for the whole row, so they are worked
    // out once.
    const Lanes16 term = __builtin_convertvector(srcBytes, Lanes16) * static_cast<std::uint16_t>(a) + 128;
    const auto inv = static_cast<std::uint16_t>(255u - a);
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        Bytes16 bytes;
        std::memcpy(&bytes, row + x, sizeof bytes);
        Lanes16 t = term + __builtin_convertvector(bytes, Lanes16) * inv;
        t = (t + (t >> 8)) >> 8;
        bytes = __builtin_convertvector(t, Bytes16);
        std::memcpy(row + x, &bytes, sizeof bytes);
    }
    // The last one to three pixels round exactly as the blocks do, so a pixel's result doesn't
    // depend on its place in the row.
    for (; x < count; ++x) row[x] = over(row[x], src, a);
}

// The colour at full alpha, so that blending by a coverage times the colour's alpha gives
// the shape's alpha channel as well.
std::uint32_t opaque(Color32 c) { return pack({c.r, c.g, c.b, 255}); }

// a * b / 255 rounded to nearest, for 0..255 inputs: 255 leaves the other value unchanged, and 128
// with 128 gives 64.
inline std::uint32_t scale255(std::uint32_t a, std::uint32_t b) {
    std::uint32_t t = a * b + 128u;
    return (t + (t >> 8)) >> 8;
}

inline void blendPixel(std::uint32_t& dst, std::uint32_t src, std::uint32_t alpha) {
    if (alpha == 0) return;
    dst = alpha == 255 ? src : over(dst, src, alpha);
}

// Signed distance from a local point to the edge of the rounded box: negative inside.
float distance(float x, float y, Vec2 half, float radius) {
    // Measured from the inner box that the corner circles are centred on. With half (10, 6) and
    // radius 2, the point (11, 8) gives q = (3, 4), so 5 - 2 = 3 outside; the centre gives -4 - 2
    // = -6.
    float qx = std::fabs(x) - (half.x - radius);
    float qy = std::fabs(y) - (half.y - radius);
    float outside = qx > 0.0f && qy > 0.0f ? std::sqrt(qx * qx + qy * qy) : std::max(std::max(qx, qy), 0.0f);
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

}  // namespace

void fillPixels(const PixelTarget& target, PixelRect rect, PixelRect clip, Color32 color) {
    PixelRect r = intersect(rect, bounds(target, clip));
    if (r.w <= 0 || r.h <= 0 || color.a == 0) return;
    std::uint32_t src = opaque(color);
    for (int y = r.y; y < r.y + r.h; ++y) {
        // The pitch counts pixels, not bytes.
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + r.x;
        blendRow(row, r.w, src, color.a);
    }
}

void blendMask(const PixelTarget& target, const std::uint8_t* mask, int maskPitch, PixelRect from, PixelRect at,
               PixelRect clip, Color32 color) {
    // The mask is never scaled: the smaller of the two sizes is drawn. `from` isn't checked
    // against the mask, so the caller must keep it inside.
    PixelRect placed{at.x, at.y, std::min(at.w, from.w), std::min(at.h, from.h)};
    PixelRect r = intersect(placed, bounds(target, clip));
    if (r.w <= 0 || r.h <= 0 || color.a == 0) return;
    std::uint32_t src = opaque(color);
    for (int y = r.y; y < r.y + r.h; ++y) {
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        // Skips the mask columns and rows that clipping removed: with at.x = -3, from.x = 10 and
        // r.x = 0, reading starts at column 13.
        const std::uint8_t* cover =
            mask + static_cast<std::ptrdiff_t>(from.y + y - at.y) * maskPitch + (from.x + r.x - at.x);
        for (int x = 0; x < r.w;) {
            if (cover[x] != 255) {
                blendPixel(row[r.x + x], src, scale255(cover[x], color.a));
                ++x;
                continue;
            }
            // Runs of full coverage (most of a shape) go four pixels at a time.
            int end = x + 1;
            while (end < r.w && cover[end] == 255) ++end;
            blendRow(row + r.x + x, end - x, src, color.a);
            x = end;
        }
    }
}

void blendTurnedBox(const PixelTarget& target, const TurnedBox& box, PixelRect clip, Color32 color) {
    // Written as negations so that NaN sizes are turned away too; the clamp below needs a positive
    // upper bound.
    if (color.a == 0 || !(box.half.x > 0.0f) || !(box.half.y > 0.0f)) return;
    float radius = std::clamp(box.radius, 0.0f, std::min(box.half.x, box.half.y));
    // The box's extent on the output's axes, plus a pixel for the soft edge.
    float extentX = std::fabs(box.cosA) * box.half.x + std::fabs(box.sinA) * box.half.y + 1.0f;
    float extentY = std::fabs(box.sinA) * box.half.x + std::fabs(box.cosA) * box.half.y + 1.0f;
    int x0 = static_cast<int>(std::floor(box.center.x - extentX));
    int y0 = static_cast<int>(std::floor(box.center.y - extentY));
    int x1 = static_cast<int>(std::ceil(box.center.x + extentX));
    int y1 = static_cast<int>(std::ceil(box.center.y + extentY));
    PixelRect r = intersect({x0, y0, x1 - x0, y1 - y0}, bounds(target, clip));
    if (r.w <= 0 || r.h <= 0) return;
    std::uint32_t src = opaque(color);
    for (int y = r.y; y < r.y + r.h; ++y) {
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        // Distances are taken from pixel centres, hence the half.
        float dy = static_cast<float>(y) + 0.5f - box.center.y;
        for (int x = r.x; x < r.x + r.w; ++x) {
            float dx = static_cast<float>(x) + 0.5f - box.center.x;
            // Back into the box's own axes.
            float lx = box.cosA * dx + box.sinA * dy;
            float ly = -box.sinA * dx + box.cosA * dy;
            // Coverage ramps over one pixel across the edge: a centre right on it gets 0.5, stored
            // as 128, and one half a pixel inside gets 255.
            float cover = std::clamp(0.5f - distance(lx, ly, box.half, radius), 0.0f, 1.0f);
            auto coverage = static_cast<std::uint32_t>(cover * 255.0f + 0.5f);
            blendPixel(row[x], src, scale255(coverage, color.a));
        }
    }
}

}  // namespace engine
