// The offscreen picture of small scenes: placement through the camera, shapes, sprite poses,
// draw order, textures and screenshots.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/NullBackend.h"
#include "tests/render/RenderScene.h"

using namespace engine;
using testing_support::kBackground;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;
using testing_support::RenderScene;

namespace {

// A folder under the system's temporary directory, removed with its contents afterwards.
struct TempFolder {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folders.
    std::filesystem::path path;
    explicit TempFolder(const char* name)
        : path(std::filesystem::temp_directory_path() / (std::string("splitfall-") + name + "-" + std::to_string(getpid()))) {
        // A folder left by an earlier run with the same id is cleared first, so the test starts
        // with an empty one.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    // Also runs when a failed ASSERT returns early from the test.
    ~TempFolder() { std::filesystem::remove_all(path); }
};

// Converts to a known four-byte format before reading, because a loaded PNG may use another
// layout. Only the converted copy is freed here; the caller keeps its surface. The coordinates
// must lie inside the image.
Rgba8 pixelOf(SDL_Surface* s, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // The pitch counts bytes, so it is divided by the four bytes of a pixel.
    Uint32 v = static_cast<const Uint32*>(rgba->pixels)[y * (rgba->pitch / 4) + x];
    Rgba8 out;
    SDL_GetRGBA(v, rgba->format, &out.r, &out.g, &out.b, &out.a);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace

TEST(CameraView, MapsWorldToPixelsAndBack) {
    // The camera stands at (1, 2) and shows 5 units above and below. Being off the origin, it also
    // tests that its position is subtracted.
    CameraView view{{1.0f, 2.0f}, 5.0f, {}};
    const OutputSize out{320, 180};
    struct Case {
        Vec2 world;
        Vec2 screen;
    };
    // 180 pixels for 10 units: 18 pixels a unit; y grows downwards on screen.
    const Case cases[] = {
        {{1.0f, 2.0f}, {160.0f, 90.0f}},
        {{2.0f, 2.0f}, {178.0f, 90.0f}},
        {{1.0f, 3.0f}, {160.0f, 72.0f}},
        {{1.0f - 160.0f / 18.0f, 7.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        Vec2 s = view.worldToScreen(c.world, out);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        // Going back through the inverse must return the starting point, so the two mappings
        // cannot drift apart.
        Vec2 back = view.screenToWorld(s, out);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    }
    // Half the width follows from the shape of the output: 5 x 320 / 180 is about 8.89 units.
    EXPECT_NEAR(view.halfWidth(out), 5.0f * 320.0f / 180.0f, 1e-4f);
}

TEST(Camera, MainIsTheTaggedOneElseTheFirstEnabled) {
    testing_support::QuietLog quiet;
    Engine e;
    // With no camera at all the answer is null, which callers have to expect.
    EXPECT_EQ(Camera::findMain(e), nullptr);
    auto* first = e.createObject("first")->addComponent<Camera>();
    auto* tagged = e.createObject("tagged")->addComponent<Camera>();
    // Neither camera has the tag yet, so the one created first is chosen.
    EXPECT_EQ(Camera::findMain(e), first);
    tagged->gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::findMain(e), tagged);
    // The tag does not help a disabled camera: the search falls back to the first enabled one.
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::findMain(e), first);
    // A camera on an inactive object does not count either, and the tagged one is still disabled,
    // so nothing is left.
    first->gameObject().setActive(false);
    EXPECT_EQ(Camera::findMain(e), nullptr);
}

TEST(SceneRender, SpritesLandWhereTheCameraProjectsThem) {
    RenderScene scene;
    scene.sprite("red box", {-4.0f, 0.0f}, {2.0f, 2.0f}, kRed);
    scene.sprite("blue ball", {4.0f, 1.0f}, {2.0f, 2.0f}, kBlue, ShapeKind::Circle);
    auto* hidden = scene.sprite("hidden", {0.0f, -3.0f}, {2.0f, 2.0f}, kGreen);
    // Two ways of not being drawn are tried: here the component is disabled, below the whole
    // object is inactive.
    hidden->setEnabled(false);
    auto* inactive = scene.sprite("inactive", {0.0f, 3.0f}, {2.0f, 2.0f}, kGreen);
    inactive->gameObject().setActive(false);
    scene.engine.frame();

    // (-4, 0) is 72 pixels left of the centre of a 320x180 output.
    EXPECT_EQ(scene.backend.pixel(88, 90), kRed);
    EXPECT_EQ(scene.at({4.0f, 1.0f}), kBlue);
    // The second and third points are the centres of the two hidden sprites; the others are open
    // ground.
    for (Vec2 empty : {Vec2{0.0f, 0.0f}, Vec2{0.0f, -3.0f}, Vec2{0.0f, 3.0f}, Vec2{-6.0f, 3.0f}, Vec2{4.0f, -2.0f}}) {
        EXPECT_EQ(scene.at(empty), kBackground) << "at " << empty.x << ", " << empty.y;
    }

    // Moving the camera right moves the picture left.
    scene.camera->transform().setPosition(Vec2{4.0f, 0.0f});
    // The move shows only once another frame has been drawn.
    scene.engine.frame();
    // The ball at (4, 1) is now straight above the camera by one unit, so it lands 18 pixels over
    // the centre, at row 72.
    EXPECT_EQ(scene.backend.pixel(160, 72), kBlue);
    // The red box is now 8 units left of the camera and spans about x -2 to 34, so its old place
    // is empty.
    EXPECT_EQ(scene.backend.pixel(88, 90), kBackground);
}

TEST(SceneRender, ShapesFillTheirOutlines) {
    struct Case {
        const char* name;
        ShapeKind kind;
        // Degrees, turning counterclockwise on screen. At 45 the box reaches (1.2, 1.2), 1.7 units
        // along its length, but not (1.2, -1.2), which is 1.7 units across a half height of 1.
        float rotation;
        Vec2 point;  // relative to the shape's centre, world units
        // The empty points lie just past the outline. For the capsule corner at (1.7, 0.8), the
        // end's circle is centred at (1, 0) with radius 1, and the point is 1.06 away.
        bool filled;
    };
    // Each shape is 4 x 2 units (a circle: 4 across), radius 0.8 where rounded.
    const Case cases[] = {
        {"box corner", ShapeKind::Box, 0.0f, {1.9f, 0.9f}, true},
        {"rounded corner", ShapeKind::RoundedBox, 0.0f, {1.9f, 0.9f}, false},
        {"rounded edge", ShapeKind::RoundedBox, 0.0f, {1.9f, 0.0f}, true},
        {"rounded top", ShapeKind::RoundedBox, 0.0f, {1.1f, 0.9f}, true},
        {"capsule corner", ShapeKind::Capsule, 0.0f, {1.7f, 0.8f}, false},
        {"capsule end", ShapeKind::Capsule, 0.0f, {1.9f, 0.0f}, true},
        {"capsule side", ShapeKind::Capsule, 0.0f, {1.0f, 0.9f}, true},
        {"circle top", ShapeKind::Circle, 0.0f, {0.0f, 1.8f}, true},
        {"circle diagonal", ShapeKind::Circle, 0.0f, {1.5f, 1.5f}, false},
        {"box above", ShapeKind::Box, 0.0f, {0.0f, 1.5f}, false},
        {"turned box above", ShapeKind::Box, 90.0f, {0.0f, 1.5f}, true},
        {"turned box right", ShapeKind::Box, 90.0f, {1.5f, 0.0f}, false},
        {"turned capsule end", ShapeKind::Capsule, 90.0f, {0.0f, -1.9f}, true},
        {"box at 45", ShapeKind::Box, 45.0f, {1.2f, 1.2f}, true},
        {"box at 45, beside", ShapeKind::Box, 45.0f, {1.2f, -1.2f}, false},
        {"triangle tip", ShapeKind::Triangle, 0.0f, {1.5f, 0.0f}, true},
        {"triangle base corner", ShapeKind::Triangle, 0.0f, {-1.9f, 0.9f}, true},
        {"triangle beside the tip", ShapeKind::Triangle, 0.0f, {1.5f, 0.6f}, false},
        {"turned triangle tip", ShapeKind::Triangle, 90.0f, {0.0f, 1.5f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderScene scene;
        // The size is the same for each kind, so the circle takes its diameter from the longer
        // side: a point 1.8 above the centre is filled although half the height is 1. The triangle
        // points right, narrowing to its tip at x = 2.
        auto* s = scene.sprite("shape", {1.0f, -1.0f}, {4.0f, 2.0f}, kGreen, c.kind);
        // Set for every kind, but only the rounded box may use it: the plain box's corner must
        // stay filled.
        s->setCornerRadius(0.8f);
        // The shape is away from the origin, so turning it about anything but its own centre would
        // move it off the probes.
        s->transform().setRotation(c.rotation);
        scene.engine.frame();
        EXPECT_EQ(scene.at({1.0f, -1.0f}), kGreen);
        // The probes keep clear of the softened edge pixels, which is why the colours can be
        // compared exactly.
        EXPECT_EQ(scene.at(Vec2{1.0f, -1.0f} + c.point), c.filled ? kGreen : kBackground);
    }
}

TEST(SceneRender, SpritesFollowTheirParentsPose) {
    RenderScene scene;
    GameObject* body = scene.engine.createObject("body");
    body->transform().setPosition(Vec2{-2.0f, 1.0f});
    body->transform().setRotation(90.0f);
    body->transform().setLocalScale({2.0f, 2.0f});
    auto* arm = scene.sprite("arm", {0.0f, 0.0f}, {1.0f, 0.5f}, kRed);
    // The arm must take on the body's turn and scale here, not keep its own pose in the world; the
    // sizes checked below depend on it.
    arm->gameObject().setParent(body, false);
    // Set after the parent, so that it is read in the body's turned and doubled space.
    arm->transform().setLocalPosition({1.0f, 0.0f, 0.0f});
    scene.engine.frame();

    // Local (1, 0) turned a quarter and doubled is 2 units above the body; the arm's 1 x 0.5
    // becomes 1 unit across and 2 units tall.
    EXPECT_EQ(scene.at({-2.0f, 3.0f}), kRed);
    // Two units tall around y = 3 means 2 to 4, so 3.8 is still inside.
    EXPECT_EQ(scene.at({-2.0f, 3.8f}), kRed);
    // One unit across around x = -2 ends at -1.5, so this point is just outside. An arm that was
    // not turned would cover it.
    EXPECT_EQ(scene.at({-1.3f, 3.0f}), kBackground);
    // The body has no sprite of its own, and the arm starts a unit above it.
    EXPECT_EQ(scene.at({-2.0f, 1.0f}), kBackground);
}

// The keys are weighed in turn: screen over world, then the higher sorting order, then the smaller
// z, then whichever was added later. A later key counts only when the earlier ones tie, so order 1
// at z 5 still covers order 0 at z -5.
TEST(SceneRender, LaterDrawnItemsCoverEarlierOnes) {
    struct Case {
        const char* name;
        int orderA, orderB;
        float zA, zB;
        DrawSpace spaceA, spaceB;
        bool aOnTop;
    };
    const auto W = DrawSpace::World;
    const auto S = DrawSpace::Screen;
    // A is added first, B second; both cover the centre of the output.
    const Case cases[] = {
        {"higher order wins", 1, 0, 0.0f, 0.0f, W, W, true},
        {"lower order loses", -1, 0, 0.0f, 0.0f, W, W, false},
        {"ties go to the later", 0, 0, 0.0f, 0.0f, W, W, false},
        {"nearer z wins a tie", 0, 0, -1.0f, 0.0f, W, W, true},
        {"farther z loses a tie", 0, 0, 2.0f, 1.0f, W, W, false},
        {"order beats z", 1, 0, 5.0f, -5.0f, W, W, true},
        {"screen covers world", -100, 100, 0.0f, 0.0f, S, W, true},
    };
    OffscreenBackend backend(testing_support::kSmallOutput);
    CameraView view;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        auto item = [](int order, float z, DrawSpace space, Rgba8 color) {
            ShapeItem s;
            s.space = space;
            // Both centres fall on pixel (160, 90), so items from the two spaces compete for the
            // same spot.
            s.center = space == DrawSpace::World ? Vec2{0.0f, 0.0f} : Vec2{160.0f, 90.0f};
            s.size = space == DrawSpace::World ? Vec2{2.0f, 2.0f} : Vec2{36.0f, 36.0f};
            s.sortingOrder = order;
            s.z = z;
            s.color = testing_support::toColor(color);
            return s;
        };
        // The order of these two calls is part of the test, since it settles full ties.
        list.add(item(c.orderA, c.zA, c.spaceA, kRed));
        list.add(item(c.orderB, c.zB, c.spaceB, kBlue));
        backend.render(list, view);
        EXPECT_EQ(backend.pixel(160, 90), c.aOnTop ? kRed : kBlue);
    }
}

TEST(SceneRender, TranslucentShapesBlendOnceOverWhatIsBehind) {
    struct Case {
        const char* name;
        ShapeKind kind;
        float rotation;
        float alpha;
        Rgba8 expected;
    };
    // Half blue over the background (20, 40, 60) is about (10, 20, 157).
    const Rgba8 halfBlue{10, 20, 157, 255};
    const Case cases[] = {
        {"aligned box", ShapeKind::Box, 0.0f, 0.5f, halfBlue},
        {"turned box", ShapeKind::Box, 30.0f, 0.5f, halfBlue},
        {"circle", ShapeKind::Circle, 0.0f, 0.5f, halfBlue},
        {"turned capsule", ShapeKind::Capsule, 33.0f, 0.5f, halfBlue},
        {"opaque circle", ShapeKind::Circle, 0.0f, 1.0f, kBlue},
        {"invisible box", ShapeKind::Box, 0.0f, 0.0f, kBackground},
    };
    // Two steps a channel absorb the rounding of the blend.
    auto near = [](Rgba8 a, Rgba8 b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    // Between the background and the fully covered colour: an edge pixel partly covered.
    auto between = [](Rgba8 p, Rgba8 from, Rgba8 to) {
        // The lower bound may be either end: over this background red falls from 20 to 10 while
        // blue rises from 60 to 157.
        auto inside = [](int v, int a, int b) { return v >= std::min(a, b) - 2 && v <= std::max(a, b) + 2; };
        return inside(p.r, from.r, to.r) && inside(p.g, from.g, to.g) && inside(p.b, from.b, to.b);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderScene scene;
        auto* s = scene.sprite("glass", {0.0f, 0.0f}, {6.0f, 2.0f}, kBlue, c.kind);
        // Replaces the opaque blue given above, as the alpha has to come in through the colour.
        s->setColor({0.0f, 0.0f, 1.0f, c.alpha});
        s->transform().setRotation(c.rotation);
        scene.engine.frame();
        EXPECT_TRUE(near(scene.at({0.3f, 0.2f}), c.expected)) << scene.at({0.3f, 0.2f});
        // Every covered pixel is blended exactly once: no seams where pieces of the shape
        // meet, nothing beyond the full colour; only the edge is partly covered.
        int covered = 0;
        int full = 0;
        int off = 0;
        for (int y = 0; y < 180; ++y) {
            for (int x = 0; x < 320; ++x) {
                Rgba8 p = scene.backend.pixel(x, y);
                // Only changed pixels are counted. The invisible box changes none, so all three
                // counts stay 0 and both checks below hold.
                if (p == kBackground) continue;
                ++covered;
                full += near(p, c.expected);
                // Catches a pixel blended twice: a second half blue would lift the blue channel
                // from 157 to about 206, well past the upper bound of 159.
                off += !between(p, kBackground, c.expected);
            }
        }
        EXPECT_EQ(off, 0) << "of " << covered << " covered pixels";
        // At least four fifths of the covered pixels must have the full colour, so 1000 covered
        // need 800. The rest may be edge.
        EXPECT_GE(full * 10, covered * 8) << full << " of " << covered << " fully covered";
    }
}

TEST(SceneRender, SpriteOrderAndRecolouringShowNextFrame) {
    RenderScene scene;
    auto* back = scene.sprite("back", {0.0f, 0.0f}, {3.0f, 3.0f}, kRed);
    auto* front = scene.sprite("front", {0.5f, 0.0f}, {3.0f, 3.0f}, kBlue);
    // Without these orders the front sprite, created later, would win the tie and cover the other.
    back->setSortingOrder(2);
    front->setSortingOrder(1);
    scene.engine.frame();
    // The red sprite spans x -1.5 to 1.5 and the blue one -1 to 2, so they overlap here, while 1.8
    // is blue alone and -1.2 further down belongs to the first sprite alone.
    EXPECT_EQ(scene.at({0.5f, 0.0f}), kRed);
    EXPECT_EQ(scene.at({1.8f, 0.0f}), kBlue);

    // Drops below the other sprite's order of 1, so the overlap must change hands in the next
    // frame.
    back->setSortingOrder(0);
    back->setColor(testing_support::toColor(kGreen));
    scene.engine.frame();
    EXPECT_EQ(scene.at({0.5f, 0.0f}), kBlue);
    EXPECT_EQ(scene.at({-1.2f, 0.0f}), kGreen);
}

TEST(SceneRender, TexturesLoadByNameAndMissingOnesShowMagenta) {
    TempFolder content("textures");
    // The sub-folder becomes part of the texture's name: "fx/dot" stands for fx/dot.png under the
    // content folder.
    std::filesystem::create_directories(content.path / "fx");
    // One solid colour, so stretching 4 x 4 pixels over the sprite cannot change what the probe
    // reads.
    SDL_Surface* dot = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(dot, nullptr, SDL_MapRGBA(dot->format, 0, 255, 0, 255));
    // SDL_image returns 0 when the file was written; without the file the rest of the test would
    // mean nothing.
    ASSERT_EQ(IMG_SavePNG(dot, (content.path / "fx" / "dot.png").c_str()), 0);
    SDL_FreeSurface(dot);

    RenderScene scene(PainterOptions{content.path});
    // White as the sprite's colour leaves the texture's own green unchanged.
    auto* found = scene.sprite("found", {-3.0f, 0.0f}, {2.0f, 2.0f}, {255, 255, 255, 255}, ShapeKind::Texture);
    found->setTexture("fx/dot");
    found->transform().setRotation(30.0f);
    auto* missing = scene.sprite("missing", {3.0f, 0.0f}, {2.0f, 2.0f}, kBlue, ShapeKind::Texture);
    missing->setTexture("fx/nothing-here");
    // Two frames draw the missing texture twice, which is what makes the count of a single warning
    // below meaningful.
    scene.engine.runFrames(2);

    EXPECT_EQ(scene.at({-3.0f, 0.0f}), kGreen);
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(scene.at({3.0f, 0.0f}), (Rgba8{255, 0, 255, 255}));
    int warnings = 0;
    // Each log line that names the file adds one, so a warning repeated every frame would give 2.
    for (const LogLine& line : Log::lines()) warnings += line.text.find("fx/nothing-here") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST(SceneRender, ScreenshotsSaveTheDrawnFrame) {
    TempFolder out("shots");
    RenderScene scene;
    auto* s = scene.sprite("box", {-4.0f, 0.0f}, {2.0f, 2.0f}, kRed);
    // Scheduled by frame number ahead of time. The box is red in frame 1 and blue from frame 2, so
    // a shot taken one frame early would show red.
    scene.renderer.scheduleScreenshot(2, (out.path / "frame2.png").string());
    scene.engine.frame();
    s->setColor(testing_support::toColor(kBlue));
    // Asked for between frames, so it is taken in the next one. That is frame 2 as well, and two
    // shots of one frame must both be saved.
    scene.renderer.requestScreenshot((out.path / "next.png").string());
    scene.engine.frame();
    // A third frame must save nothing more, or the count below would pass 2.
    scene.engine.frame();
    EXPECT_TRUE(scene.renderer.pendingScreenshots().empty());
    EXPECT_EQ(scene.renderer.screenshotsSaved(), 2);

    for (const char* name : {"frame2.png", "next.png"}) {
        SCOPED_TRACE(name);
        SDL_Surface* image = IMG_Load((out.path / name).c_str());
        ASSERT_NE(image, nullptr) << IMG_GetError();
        EXPECT_EQ(image->w, 320);
        EXPECT_EQ(image->h, 180);
        // The box's centre, 72 pixels left of the middle of the output, in the colour it had in
        // the second frame.
        EXPECT_EQ(pixelOf(image, 88, 90), kBlue);
        EXPECT_EQ(pixelOf(image, 160, 90), kBackground);
        SDL_FreeSurface(image);
    }
}

TEST(SceneRender, NullBackendDrawsNothingAndRefusesScreenshots) {
    testing_support::QuietLog quiet;
    Engine e;
    NullBackend backend({640, 360});
    Renderer renderer(e, backend);
    e.createObject("box")->addComponent<SpriteRenderer>();
    e.addDrawHook([&] { renderer.drawFrame(); });
    renderer.requestScreenshot("never.png");
    e.frame();
    // The list of shapes is still filled when nothing gets painted, so it can be inspected without
    // any pixels.
    EXPECT_EQ(renderer.drawList().shapes().size(), 1u);
    // The width comes from the backend's own output size, not from a default.
    EXPECT_EQ(renderer.drawList().width, 640);
    // The refusal is counted as a failure instead of passing silently, and no file may appear.
    EXPECT_EQ(renderer.screenshotsFailed(), 1);
    EXPECT_FALSE(std::filesystem::exists("never.png"));
}

TEST(ScreenshotRequest, ParsesFrameAndFile) {
    struct Case {
        // A frame number, a colon and a file. Only the first colon separates, so "1:a:b.png" keeps
        // "a:b.png" as its file. The frame must be a whole number from 1 up, and the file must not
        // be empty.
        const char* text;
        bool ok;
        std::uint64_t frame;
        const char* path;
    };
    const Case cases[] = {
        {"120:out/arena.png", true, 120, "out/arena.png"},
        {"1:a:b.png", true, 1, "a:b.png"},
        {"arena.png", false, 0, ""},
        {":arena.png", false, 0, ""},
        {"12x:arena.png", false, 0, ""},
        {"-3:arena.png", false, 0, ""},
        {"0:arena.png", false, 0, ""},
        {"30:", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto r = parseScreenshotRequest(c.text, error);
        // Stops here on a mismatch, because the result is dereferenced below.
        ASSERT_EQ(r.has_value(), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(*r, (ScreenshotRequest{c.frame, c.path}));
        } else {
            // A refusal has to quote the text it was given, so the user can see which request was
            // wrong.
            EXPECT_NE(error.find(c.text), std::string::npos) << error;
        }
    }
}
