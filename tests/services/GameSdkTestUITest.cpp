// The simulated ad views: the banner's height and edge for each screen and setting, measured
// in screen pixels where the canvas puts it; the interstitial's close button and caption; the
// test canvas above everything and kept across scene loads.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickByName.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "services/GameSdkTestUI.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/SavedStatics.h"

using Align = GameSdkRellum::BannerAlignType;

namespace {

constexpr float kPixel = 0.75f;  // layout rounding allowed, in pixels

// Not a ::testing::Test itself, so it can be combined with TestWithParam for the table and with
// plain Test for the rest. input and ui are built on the engine, so they are declared after it and
// destroyed before it.
struct TestUiFixture {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::UiSystem ui{engine};

    TestUiFixture() {
        // Each scene leaves one named object behind, which lets a test tell whether a load really
        // replaced the scene.
        engine.scenes().add("First", [](engine::Engine& e) { e.createObject("FirstThing"); });
        engine.scenes().add("Second", [](engine::Engine& e) { e.createObject("SecondThing"); });
        engine.loadSceneNow("First");
        // Marks the localization as loaded with an empty dictionary, so no test here relies on a
        // translated string.
        Localization1::localizationLoaded = true;
        Localization1::dictionary = {};
        Languages::isInitLanguages = true;
    }
    GameSdkTestUI& testUi() { return GameSdkTestUI::Instance(engine); }
    engine::Vec2 screen() const { return input.outputSize(); }
    // Where the canvas draws an object, in output pixels.
    engine::Rect pixels(const engine::GameObject* object) const {
        // An object the canvas can't place gives an empty rectangle, which then fails the size
        // checks in the test.
        std::optional<engine::UiFrame> frame = engine::Canvas::locate(*object, screen());
        return frame ? frame->pixels() : engine::Rect{};
    }
};

// bannerHeight is in output pixels, and atTop picks the edge the banner must touch; the other
// fields are the screen and the settings it is shown with.
struct BannerCase {
    const char* name;
    int width;
    int height;
    bool full;
    Align align;
    float bannerHeight;
    bool atTop;
};

class BannerPlacement : public ::testing::TestWithParam<BannerCase>, protected TestUiFixture {};

TEST_P(BannerPlacement, SpansTheScreenAtItsEdge) {
    const BannerCase& c = GetParam();
    // Screen size and settings go in before the banner is shown, and a frame runs before it is
    // measured.
    input.setOutputSize(c.width, c.height);
    testUi().setBannerIsFull(c.full);
    testUi().setBannerAlignType(c.align);
    testUi().testShowBanner();
    engine.frame();
    ASSERT_NE(engine.find("bannerImg"), nullptr);
    EXPECT_EQ(testUi().bannerHeightPixels(), c.bannerHeight);
    engine::Rect at = pixels(engine.find("bannerImg"));
    EXPECT_NEAR(at.min.x, 0.0f, kPixel);
    EXPECT_NEAR(at.max.x, static_cast<float>(c.width), kPixel);
    EXPECT_NEAR(at.size().y, c.bannerHeight, kPixel);
    // y grows downwards, so a top banner has its min at 0 and a bottom one its max at the screen
    // height: PhoneBottom lies between y 670 and 720.
    if (c.atTop) {
        EXPECT_NEAR(at.min.y, 0.0f, kPixel);
    } else {
        EXPECT_NEAR(at.max.y, static_cast<float>(c.height), kPixel);
    }
    // The first label ends in an ASCII colon and the second in a full-width one; the search is for
    // the exact text, so the two must stay different.
    EXPECT_TRUE(engine::Log::contains("宽:" + std::to_string(c.width)));
    EXPECT_TRUE(engine::Log::contains("高：" + std::to_string(c.height)));
}

// The full setting gives 32 only on the landscape phone sizes. Portrait stays at 50 and both 4:3
// screens at 90 with the setting on or off, and 1024x768 and 2048x1536 agree, so the height
// doesn't grow with resolution. Left, middle and right alignments all expect the full width; only
// top or bottom matters.
INSTANTIATE_TEST_SUITE_P(
    Table, BannerPlacement,
    ::testing::Values(BannerCase{"PhoneBottom", 1280, 720, false, Align::bannerAlignBottomMiddle, 50.0f, false},
                      BannerCase{"PhoneFullWidth", 1280, 720, true, Align::bannerAlignBottomLeft, 32.0f, false},
                      BannerCase{"PortraitIgnoresFull", 720, 1280, true, Align::bannerAlignBottomRight, 50.0f, false},
                      BannerCase{"TabletBottom", 1024, 768, true, Align::bannerAlignBottomMiddle, 90.0f, false},
                      BannerCase{"PhoneTop", 1280, 720, false, Align::bannerAlignTopMiddle, 50.0f, true},
                      BannerCase{"TabletTopRight", 2048, 1536, false, Align::bannerAlignTopRight, 90.0f, true},
                      BannerCase{"WidePhoneTopLeft", 2340, 1080, true, Align::bannerAlignTopLeft, 32.0f, true}),
    testing_support::CaseName{});

struct TestUi : ::testing::Test, TestUiFixture {};

TEST_F(TestUi, BannerShowsOnceAndHides) {
    testUi().testShowBanner();
    testUi().testShowBanner();
    engine.frame();
    int banners = 0;
    // Counts objects by name over the whole engine, because find returns a single object and would
    // not reveal a second banner from the repeated call.
    for (engine::GameObject* o : engine.allObjects()) banners += o && o->name() == "bannerImg" ? 1 : 0;
    EXPECT_EQ(banners, 1);
    testUi().testHideBanner();
    // The hidden banner is looked for after a frame, and banner() must be null as well, so that no
    // pointer to the removed object is kept.
    engine.frame();
    EXPECT_EQ(engine.find("bannerImg"), nullptr);
    EXPECT_EQ(testUi().banner(), nullptr);
}

// The X button's lower-left corner is 100 pixels in from the right and top edges.
TEST_F(TestUi, InterstitialFillsTheScreenAndClosesWithItsButton) {
    input.setOutputSize(1280, 720);
    testUi().testShowAds();
    testUi().testShowAds();
    engine.frame();
    engine::GameObject* ads = engine.find("adsImg");
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads, testUi().interstitial());
    engine::Rect whole = pixels(ads);
    EXPECT_NEAR(whole.size().x, 1280.0f, kPixel);
    EXPECT_NEAR(whole.size().y, 720.0f, kPixel);
    // With the screen at 1280x720 the button covers x 1180 to 1230 and y 50 to 100, so its
    // lower-left corner is at (1180, 100).
    engine::Rect close = pixels(engine.find("adsCloseBtn"));
    EXPECT_NEAR(close.min.x, 1280.0f - 100.0f, kPixel);
    EXPECT_NEAR(close.max.y, 100.0f, kPixel);
    EXPECT_NEAR(close.size().x, 50.0f, kPixel);
    EXPECT_NEAR(close.size().y, 50.0f, kPixel);
    engine::Rect caption = pixels(engine.find("adsText"));
    EXPECT_NEAR(caption.center().x, 640.0f, kPixel);
    EXPECT_NEAR(caption.center().y, 360.0f, kPixel);
    EXPECT_NEAR(caption.size().x, 350.0f, kPixel);
    EXPECT_EQ(engine.find("closeText")->getComponent<engine::Text>()->text(), "X");
    EXPECT_EQ(engine.find("adsText")->getComponent<engine::Text>()->text(), "插页广告模拟测试");

    // The view is closed through its button, not by a direct call, so this also checks that the
    // button is wired up and can be clicked.
    EXPECT_EQ(engine::clickByName(engine, "adsCloseBtn"), engine::ClickResult::Clicked);
    engine.frame();
    EXPECT_EQ(engine.find("adsImg"), nullptr);
    EXPECT_EQ(testUi().interstitial(), nullptr);
}

TEST_F(TestUi, CanvasDrawsAboveTheScenesAndOutlivesLoads) {
    testUi().testShowAds();
    engine::GameObject* canvas = engine.find(GameSdkTestUI::kCanvasName);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getComponent<engine::Canvas>()->sortingOrder, 999);
    engine.loadSceneNow("Second");
    engine.frame();
    // FirstThing being gone proves that the load cleared the old scene; without that, finding
    // adsImg afterwards would say nothing about outliving it.
    EXPECT_EQ(engine.find("FirstThing"), nullptr);
    EXPECT_NE(engine.find("adsImg"), nullptr);
    EXPECT_EQ(&GameSdkTestUI::Instance(engine), &testUi());
}

// The last view shown is drawn on top.
TEST_F(TestUi, ShownViewComesToTheFront) {
    testUi().testShowAds();
    testUi().testShowBanner();
    // The last child is the one drawn on top. No frame runs between the calls, so each must
    // reorder the children itself, and the second testShowAds has to move a view that already
    // exists.
    engine::GameObject* canvas = engine.find(GameSdkTestUI::kCanvasName);
    EXPECT_EQ(canvas->children().back()->name(), "bannerImg");
    testUi().testShowAds();
    EXPECT_EQ(canvas->children().back()->name(), "adsImg");
}

}  // namespace
