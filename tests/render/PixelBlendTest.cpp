/*
 * Checks the pixel routines on small buffers in memory, with no renderer or camera involved. The
 * blending tests fill a buffer with a known ground, draw into it through a target that points at
 * its data, and read the pixels back. Results are held against a blend computed in floating point,
 * or against the area that geometry gives for the shape. Shape masks are checked as plain coverage
 * bytes, and the row ranges need no pixels at all.
 */
#include "engine/render/PixelBlend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/RowCover.h"
#include "engine/render/ShapeRaster.h"

using namespace engine;

namespace {

// Owns its pixels, stored row after row without padding. A target taken from it points into the
// vector, so it is good only while this object lives and the vector is not resized.
struct Pixels {
    int width;
    int height;
    std::vector<std::uint32_t> data;
    Pixels(int w, int h, std::uint32_t fill) : width(w), height(h), data(static_cast<std::size_t>(w * h), fill) {}
    PixelTarget target() { return {data.data(), width, height, width}; }
    std::uint32_t at(int x, int y) const { return data[static_cast<std::size_t>(y * width + x)]; }
    PixelRect all() const { return {0, 0, width, height}; }
};

// Pixels are packed as alpha, red, green, blue from the top byte down, so the shifts are 24, 16, 8
// and 0.
int channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFFu); }

// src * a + dst * (1 - a) per channel, rounded: what a blend must give.
std::uint32_t reference(std::uint32_t dst, Color32 c) {
    // The alpha channel is mixed towards 255 like a colour: a ground alpha of 128 under a colour
    // alpha of 77 becomes 42419 / 255, rounded to 166. An opaque ground therefore stays opaque.
    auto mix = [&](int s, int d) { return static_cast<std::uint32_t>(std::lround((s * c.a + d * (255 - c.a)) / 255.0)); };
    return (mix(255, channel(dst, 24)) << 24) | (mix(c.r, channel(dst, 16)) << 16) | (mix(c.g, channel(dst, 8)) << 8) |
           mix(c.b, channel(dst, 0));
}

// The summed coverage of white drawn over black, in pixels.
double coveredArea(const Pixels& p) {
    double sum = 0.0;
    // One channel is enough, because white over black leaves red, green and blue equal to the
    // coverage.
    for (std::uint32_t v : p.data) sum += channel(v, 16) / 255.0;
    return sum;
}

}  // namespace

// Rectangles are left, top, width and height, so {2, 0, 5, 4} fills columns 2 to 6. A fill that
// ran past the right edge would spill into the next row: column 27 of row 1 is the same element as
// column 11 of row 2, which is checked.
TEST(PixelBlend, FillsOverwriteOrBlendInsideTheClipOnly) {
    struct Case {
        const char* name;
        PixelRect rect;
        PixelRect clip;
        Color32 color;
        int insideX, outsideX;
    };
    const Color32 red{255, 0, 0, 255};
    const Color32 halfGreen{0, 255, 0, 128};
    const Case cases[] = {
        {"opaque", {2, 0, 5, 4}, {0, 0, 16, 4}, red, 3, 8},
        {"translucent", {2, 0, 5, 4}, {0, 0, 16, 4}, halfGreen, 6, 1},
        {"clipped at the left", {0, 0, 16, 4}, {9, 0, 7, 4}, red, 12, 8},
        {"past the right edge", {12, 0, 40, 4}, {0, 0, 16, 4}, halfGreen, 15, 11},
    };
    // Red, green and blue differ, so a swapped channel shows up. The half green over this ground
    // gives 0xFF10A030.
    const std::uint32_t ground = 0xFF204060u;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pixels p(16, 4, ground);
        fillPixels(p.target(), c.rect, c.clip, c.color);
        EXPECT_EQ(p.at(c.insideX, 2), reference(ground, c.color));
        EXPECT_EQ(p.at(c.outsideX, 2), ground);
    }
}

TEST(PixelBlend, EveryPixelOfARowBlendsAlikeWhateverItsPlaceInTheRow) {
    // Rows go four pixels at a time with a remainder one by one: both must give the exact blend.
    for (int alpha : {1, 77, 128, 200, 254}) {
        SCOPED_TRACE(alpha);
        // Eleven pixels make two groups of four and a remainder of three.
        Pixels p(11, 1, 0);
        // Every pixel gets its own colour at alpha 0x80. The largest product, for x = 10, is
        // 0xE66F9A, which stays below the alpha byte.
        for (int x = 0; x < 11; ++x) p.data[static_cast<std::size_t>(x)] = 0x80000000u | static_cast<std::uint32_t>(x * 0x170B29);
        // The fill works in place, so the old pixels are copied first to compute the expected
        // blend from.
        const std::vector<std::uint32_t> before = p.data;
        Color32 color{200, 30, 90, static_cast<std::uint8_t>(alpha)};
        fillPixels(p.target(), p.all(), p.all(), color);
        for (int x = 0; x < 11; ++x) EXPECT_EQ(p.at(x, 0), reference(before[static_cast<std::size_t>(x)], color)) << x;
    }
}

TEST(PixelBlend, MasksScaleTheColoursAlphaByTheirCoverage) {
    const std::uint8_t mask[2 * 3] = {0, 128, 255, 255, 255, 64};
    Pixels p(4, 2, 0xFF000000u);
    Color32 white{255, 255, 255, 255};
    // The whole 3 x 2 mask lands one column in, so mask column 0 falls on pixel column 1 and pixel
    // column 0 must stay black.
    blendMask(p.target(), mask, 3, {0, 0, 3, 2}, {1, 0, 3, 2}, p.all(), white);
    EXPECT_EQ(p.at(0, 0), 0xFF000000u);  // left of the mask
    EXPECT_EQ(p.at(1, 0), 0xFF000000u);  // no coverage
    EXPECT_EQ(channel(p.at(2, 0), 16), 128);
    EXPECT_EQ(p.at(3, 0), 0xFFFFFFFFu);
    EXPECT_EQ(channel(p.at(3, 1), 16), 64);
    // Half the colour's alpha times half coverage is a quarter.
    Pixels q(1, 1, 0xFF000000u);
    const std::uint8_t half = 128;
    blendMask(q.target(), &half, 1, {0, 0, 1, 1}, {0, 0, 1, 1}, q.all(), {255, 255, 255, 128});
    // 255 x (128 / 255) x (128 / 255) is 64.25. One step either way allows for rounding twice.
    EXPECT_NEAR(channel(q.at(0, 0), 16), 64, 1);
}

TEST(PixelBlend, TurnedBoxesCoverTheirAreaWithSoftEdges) {
    struct Case {
        const char* name;
        Vec2 half;
        float radius;
        float degrees;
    };
    const Case cases[] = {
        {"box at 30", {20.0f, 8.0f}, 0.0f, 30.0f},
        {"capsule at 71", {25.0f, 6.0f}, 6.0f, 71.0f},
        {"rounded at 45", {18.0f, 18.0f}, 7.0f, 45.0f},
        {"thin stick at 12", {30.0f, 1.5f}, 1.5f, 12.0f},
    };
    const float pi = 3.14159265f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pixels p(96, 96, 0xFF000000u);
        float a = c.degrees * pi / 180.0f;
        // The centre lies between pixel centres, so the result does not depend on lining up with
        // the grid.
        TurnedBox box{{48.3f, 47.6f}, c.half, c.radius, std::cos(a), std::sin(a)};
        blendTurnedBox(p.target(), box, p.all(), {255, 255, 255, 255});
        // The full rectangle less what four rounded corners cut away. For the capsule that is 600
        // - 0.858 x 36, about 569 pixels.
        double area = 4.0 * c.half.x * c.half.y - (4.0 - pi) * c.radius * c.radius;
        EXPECT_NEAR(coveredArea(p), area, area * 0.01);
        EXPECT_EQ(p.at(48, 47), 0xFFFFFFFFu);
        // Along the long axis, past the end: nothing.
        int farX = static_cast<int>(48.3f + std::cos(a) * (c.half.x + 2.0f));
        // Sine is subtracted because rows grow downwards: the box at 30 degrees points up and to
        // the right, and its probe falls on (67, 36).
        int farY = static_cast<int>(47.6f - std::sin(a) * (c.half.x + 2.0f));
        EXPECT_EQ(p.at(farX, farY), 0xFF000000u);
        int soft = 0;
        for (std::uint32_t v : p.data) soft += channel(v, 16) > 0 && channel(v, 16) < 255;
        // At least one partly covered pixel shows that the edges are smoothed rather than cut
        // hard.
        EXPECT_GT(soft, 0);
    }
}

TEST(ShapeRaster, MasksCoverTheShapesAreaAndAreSymmetric) {
    struct Case {
        const char* name;
        int width, height;
        float radius;
    };
    const Case cases[] = {
        {"circle", 41, 41, 20.5f}, {"capsule", 60, 14, 7.0f}, {"rounded box", 90, 50, 12.25f}, {"box", 9, 5, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> mask;
        rasterRoundedBox(c.width, c.height, c.radius, mask);
        ASSERT_EQ(mask.size(), static_cast<std::size_t>(c.width * c.height));
        double sum = 0.0;
        for (std::uint8_t v : mask) sum += v / 255.0;
        double area = static_cast<double>(c.width) * c.height - (4.0 - 3.14159265) * c.radius * c.radius;
        // The extra whole pixel matters for small shapes, such as the 9 x 5 box, where one percent
        // is under half a pixel.
        EXPECT_NEAR(sum, area, area * 0.01 + 1.0);
        auto at = [&](int x, int y) { return mask[static_cast<std::size_t>(y * c.width + x)]; };
        EXPECT_EQ(at(c.width / 2, c.height / 2), 255);
        // A real radius leaves the corner pixel empty; a square corner fills it completely.
        EXPECT_EQ(at(0, 0), c.radius > 1.0f ? 0 : 255);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                // Compares each pixel with its partner after a half turn about the centre.
                ASSERT_EQ(at(x, y), at(c.width - 1 - x, c.height - 1 - y)) << x << "," << y;
            }
        }
    }
}

TEST(RowCover, MergesRangesAndAnswersWhetherRowsAreAllCovered) {
    RowCover cover;
    // Ranges include their first row and exclude their last: this one holds rows 10 to 19.
    cover.add(10, 20);
    cover.add(40, 50);
    EXPECT_TRUE(cover.covers(12, 18));
    EXPECT_TRUE(cover.covers(10, 20));
    EXPECT_FALSE(cover.covers(15, 25));
    EXPECT_FALSE(cover.covers(0, 5));
    EXPECT_FALSE(cover.covers(10, 50));  // the gap 20..40 is open
    EXPECT_TRUE(cover.covers(30, 30));   // no rows
    cover.add(20, 40);                   // closes the gap, touching both
    EXPECT_TRUE(cover.covers(10, 50));
    // Overlaps the merged range at its start, as the next one does at its end, stretching it to
    // 5..60.
    cover.add(5, 12);
    cover.add(49, 60);
    EXPECT_TRUE(cover.covers(5, 60));
    EXPECT_FALSE(cover.covers(4, 60));
    cover.clear();
    EXPECT_FALSE(cover.covers(12, 18));
}
