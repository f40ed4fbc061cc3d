// Text through SDL_ttf: Chinese glyphs from the CJK font, both draw spaces, tinting, and the
// cache that keeps per-frame text from being rasterised again.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextRenderer.h"
#include "tests/render/RenderScene.h"

using namespace engine;
using testing_support::kBackground;
using testing_support::RenderScene;

namespace {

struct Box {
    int x0, y0, x1, y1;
};

// Pixels inside `box` that differ from the background.
std::vector<Rgba8> inked(const OffscreenBackend& backend, Box box) {
    std::vector<Rgba8> out;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            Rgba8 p = backend.pixel(x, y);
            if (!(p == kBackground)) out.push_back(p);
        }
    }
    return out;
}

std::vector<Rgba8> picture(const OffscreenBackend& backend) { return inked(backend, {0, 0, 320, 180}); }

TextItem screenText(const char* text, Vec2 at, float height) {
    TextItem t;
    t.text = text;
    t.space = DrawSpace::Screen;
    t.position = at;
    t.height = height;
    return t;
}

}  // namespace

TEST(TextRender, ChineseUsesAFaceWithItsGlyphs) {
    FontLibrary fonts;
    for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
        TTF_Font* face = fonts.faceFor(weight);
        ASSERT_NE(face, nullptr) << "no font for Chinese text; install fonts-noto-cjk";
        for (char32_t c : {U'开', U'始', U'游', U'戏', U'S'}) EXPECT_TRUE(TTF_GlyphIsProvided32(face, c)) << int(c);
    }
}

TEST(TextRender, ChineseTextShowsDistinctGlyphsWhereAnchored) {
    testing_support::QuietLog quiet;
    OffscreenBackend backend(testing_support::kSmallOutput);
    CameraView view;
    view.background = testing_support::toColor(kBackground);
    auto draw = [&](const char* text) {
        DrawList list;
        list.add(screenText(text, {160.0f, 90.0f}, 32.0f));
        backend.render(list, view);
        return picture(backend);
    };
    std::vector<Rgba8> start = draw("开始游戏");
    // Centred on (160, 90), 32 pixels tall: all ink lies in that band.
    EXPECT_GT(inked(backend, {100, 74, 220, 106}).size(), 150u);
    EXPECT_EQ(inked(backend, {100, 74, 220, 106}).size(), start.size());
    // Missing glyphs would draw the same boxes for different characters.
    std::vector<Rgba8> quit = draw("退出游戏");
    EXPECT_NE(start.size(), quit.size());
}

TEST(TextRender, WorldTextFollowsTheCameraAndTakesItsColour) {
    RenderScene scene;
    GameObject* label = scene.engine.createObject("label");
    label->transform().setPosition(Vec2{4.0f, 2.0f});
    auto* text = label->addComponent<TextRenderer>();
    text->setText("玩家 1");
    text->setHeight(1.0f);
    text->setColor(Color::rgba8(255, 0, 0));
    scene.engine.frame();

    // (4, 2) projects to (232, 54); a line of 1 unit is 18 pixels.
    std::vector<Rgba8> ink = picture(scene.backend);
    ASSERT_GT(ink.size(), 40u);
    EXPECT_EQ(inked(scene.backend, {190, 45, 275, 64}).size(), ink.size());
    int reddest = 0;
    for (const Rgba8& p : ink) {
        EXPECT_LE(p.g, kBackground.g);
        reddest = std::max<int>(reddest, p.r);
    }
    EXPECT_GT(reddest, 200);
}

TEST(TextRender, RepeatedTextIsRasterisedOnce) {
    testing_support::QuietLog quiet;
    OffscreenBackend backend(testing_support::kSmallOutput);
    CameraView view;
    for (int frame = 0; frame < 5; ++frame) {
        // Fading, recolouring and a zoom of a fraction of a pixel reuse the raster.
        DrawList list;
        TextItem title = screenText("开始游戏", {160.0f, 60.0f}, 24.0f + 0.05f * frame);
        title.color = Color{1.0f, 1.0f - 0.2f * frame, 0.0f, 1.0f - 0.1f * frame};
        list.add(title);
        list.add(screenText("Score 10", {160.0f, 120.0f}, 24.0f));
        backend.render(list, view);
    }
    ASSERT_NE(backend.painter(), nullptr);
    EXPECT_EQ(backend.painter()->textCache().rasterCount(), 2u);
}
