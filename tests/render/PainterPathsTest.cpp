// What the painter leaves out and how its two ways of drawing agree: shapes hidden under
// opaque boxes across the output, and the renderer's texture path against the surface's own.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/OffscreenBackend.h"
#include "engine/render/SdlPainter.h"
#include "tests/render/RenderScene.h"

using namespace engine;
using testing_support::kBackground;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;
using testing_support::toColor;

namespace {

// Screen space takes output pixels rather than world units, so a box centred at (160, 45) and
// sized 320 x 90 covers x 0 to 320 and y 0 to 90.
ShapeItem screenShape(ShapeKind kind, Vec2 center, Vec2 size, Rgba8 color, int order) {
    ShapeItem s;
    s.kind = kind;
    s.space = DrawSpace::Screen;
    s.center = center;
    s.size = size;
    s.color = toColor(color);
    s.sortingOrder = order;
    return s;
}

// The widest gap in red, green or blue. Alpha is left out, so two pixels that differ only there
// count as equal.
int spread(Rgba8 a, Rgba8 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

}  // namespace

TEST(PainterPaths, OpaqueBoxesAcrossTheOutputHideOnlyWhatIsBelowThem) {
    struct Case {
        const char* name;
        ShapeItem band;  // drawn above a blue circle at the centre, radius 40
        int x, y;        // a pixel of the circle's
        Rgba8 expected;
    };
    // Covers y 0 to 90 while the circle spans y 50 to 130, so row 70 must be red and row 110 must
    // still show the blue lower half.
    ShapeItem top = screenShape(ShapeKind::Box, {160.0f, 45.0f}, {320.0f, 90.0f}, kRed, 1);
    // Stops 10 pixels short of the left and right edges, yet still lies over the whole circle,
    // which spans x 120 to 200.
    ShapeItem narrow = screenShape(ShapeKind::Box, {160.0f, 90.0f}, {300.0f, 180.0f}, kRed, 1);
    ShapeItem clipped = screenShape(ShapeKind::Box, {160.0f, 90.0f}, {320.0f, 180.0f}, kRed, 1);
    // The box alone would cover the output, but its clip ends at y 60. What it hides must be
    // judged after clipping, or the circle would be missing at row 100.
    clipped.clip = {true, {0.0f, 0.0f}, {320.0f, 60.0f}};
    ShapeItem glass = screenShape(ShapeKind::Box, {160.0f, 90.0f}, {320.0f, 180.0f}, {255, 0, 0, 255}, 1);
    // Half red over blue gives about (128, 0, 127). If the band counted as hiding the circle, the
    // background would show through instead of blue.
    glass.color.a = 0.5f;
    const Case cases[] = {
        {"under the band", top, 160, 70, kRed},
        {"below the band", top, 160, 110, kBlue},
        {"beside a band short of the edges", narrow, 160, 90, kRed},
        {"outside a clipped band", clipped, 160, 100, kBlue},
        {"inside a clipped band", clipped, 160, 55, kRed},
        {"under a translucent band", glass, 160, 90, Rgba8{128, 0, 127, 255}},
    };
    OffscreenBackend backend(testing_support::kSmallOutput);
    CameraView view;
    view.background = toColor(kBackground);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        list.add(screenShape(ShapeKind::Circle, {160.0f, 90.0f}, {80.0f, 80.0f}, kBlue, 0));
        list.add(c.band);
        backend.render(list, view);
        // Two steps of tolerance a channel leave room for rounding in the translucent case.
        EXPECT_LE(spread(backend.pixel(c.x, c.y), c.expected), 2) << backend.pixel(c.x, c.y);
    }
}

TEST(PainterPaths, BandsCoveringTheWholeOutputLeaveNothingOfTheLastFrame) {
    OffscreenBackend backend(testing_support::kSmallOutput);
    CameraView view;
    view.background = toColor(kGreen);
    DrawList first;
    backend.render(first, view);
    // Proves the first frame really was green, so that any pixel left over from it would fail the
    // checks below.
    ASSERT_EQ(backend.pixel(5, 5), kGreen);
    DrawList list;
    // The two boxes meet at y 80 and reach 5 pixels past both sides: rows 0 to 79 are red and rows
    // 80 to 179 are blue.
    list.add(screenShape(ShapeKind::Box, {160.0f, 40.0f}, {330.0f, 80.0f}, kRed, 0));
    list.add(screenShape(ShapeKind::Box, {160.0f, 130.0f}, {330.0f, 100.0f}, kBlue, 0));
    list.add(screenShape(ShapeKind::Circle, {160.0f, 90.0f}, {20.0f, 20.0f}, kGreen, -1));  // hidden
    backend.render(list, view);
    for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 320; ++x) {
            Rgba8 p = backend.pixel(x, y);
            ASSERT_EQ(p, y < 80 ? kRed : kBlue) << x << "," << y;
        }
    }
}

TEST(PainterPaths, TheRenderersTexturePathPaintsAsTheSurfacePathDoes) {
    // A window's renderer has no surface of ours: rounded shapes go through cached textures.
    // Both ways must show the same picture, edges aside.
    testing_support::QuietLog quiet;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    // The software renderer draws straight into the surface, which must therefore outlive it.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        // The inner block ends the painter's life before the renderer is destroyed, since SDL
        // textures belong to the renderer that made them.
        SdlPainter painter(renderer);
        OffscreenBackend backend(testing_support::kSmallOutput);
        DrawList list;
        list.add(screenShape(ShapeKind::Circle, {40.0f, 40.0f}, {50.0f, 50.0f}, kRed, 0));
        ShapeItem panel = screenShape(ShapeKind::RoundedBox, {190.0f, 70.0f}, {200.0f, 110.0f}, kBlue, 1);
        panel.cornerRadius = 24.0f;
        panel.color.a = 0.6f;
        list.add(panel);
        ShapeItem stick = screenShape(ShapeKind::Capsule, {80.0f, 130.0f}, {90.0f, 16.0f}, kGreen, 2);
        stick.rotation = 35.0f;
        list.add(stick);
        ShapeItem tile = screenShape(ShapeKind::RoundedBox, {250.0f, 140.0f}, {50.0f, 30.0f}, kRed, 3);
        tile.cornerRadius = 8.0f;
        tile.rotation = 90.0f;
        list.add(tile);
        CameraView view;
        view.background = toColor(kBackground);
        painter.paint(list, view, testing_support::kSmallOutput);
        // SDL may queue draw calls, so they are flushed before the surface's pixels are read
        // directly.
        SDL_RenderFlush(renderer);
        backend.render(list, view);
        int shown = 0;
        int apart = 0;
        for (int y = 0; y < 180; ++y) {
            for (int x = 0; x < 320; ++x) {
                // The pitch is in bytes and a pixel takes four, so a quarter of it is the step
                // from one row to the next.
                Uint32 v = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
                Rgba8 p;
                SDL_GetRGBA(v, surface->format, &p.r, &p.g, &p.b, &p.a);
                Rgba8 q = backend.pixel(x, y);
                shown += q != kBackground;
                apart += spread(p, q) > 60;
            }
        }
        // Guards against two empty pictures agreeing: the panel alone covers roughly 21,500
        // pixels.
        EXPECT_GT(shown, 20000);
        // Fewer than one drawn pixel in fifty may differ strongly: with 25,000 shown, at most 499.
        EXPECT_LT(apart * 50, shown) << apart << " of " << shown;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
