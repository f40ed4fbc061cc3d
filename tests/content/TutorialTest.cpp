// The tutorial overlay of a level's first opening, from the real template on the match
// stage: the page it opens on and the layout it applies, flipping pages by button and by
// drag, the layout choice reaching the fight screen at once, and closing it (once or for
// good) onto the mission panel, with the fight frozen until the panel's start button.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <optional>
#include <string>

#include "content/TutorialTemplate.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickByName.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiSystem.h"
#include "frame/RAMMode.h"
#include "frame/StoredKeys.h"
#include "modes/TutorialManager.h"
#include "tests/modes/MatchFixture.h"
#include "tests/support/CaseName.h"

using engine::ClickResult;
using engine::PlayerPrefs;

namespace {

struct Tutorial : match_test::MatchFixture {
    engine::InputSystem input{engine};
    engine::UiSystem ui{engine};

    Tutorial() {
        input.setOutputSize(1920, 1080);
        RAMMode::nameMode = "Classic";
        RAMMode::nameLevel = "3";
        registerTutorialTemplate(engine);
        addLevels({"Classic_3", "Classic_4"});
    }

    // Loads the level and runs its first two frames: the overlay's own start has run.
    void openLevel(const std::string& scene) {
        open(scene);
        engine.frame();
    }
    TutorialManager* tutorial() const { return engine.findObjectOfType<TutorialManager>(); }
    ClickResult click(const char* name) {
        ClickResult result = engine::clickByName(engine, name);
        engine.frame();
        return result;
    }
    engine::Color marker(const char* name) const {
        engine::GameObject* o = object(name);
        return o ? o->getComponent<engine::Image>()->color : engine::Color{};
    }
    // The page shown, the next-page button and the markers agree with each other.
    void expectPage(bool joystick) const {
        TutorialManager* t = tutorial();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->inTipJoy, joystick);
        EXPECT_EQ(shown("joystickTip"), joystick);
        EXPECT_EQ(shown("ControlTip"), !joystick);
        EXPECT_EQ(shown("btnNext"), joystick) << "the next-page button only on the joystick page";
        EXPECT_EQ(marker("statusA"), t->spr[joystick ? 0 : 1]);
        EXPECT_EQ(marker("statusB"), t->spr[joystick ? 1 : 0]);
    }
    // The layout chosen in the tutorial, as stored, as covered and on the fight screen.
    void expectLayout(bool left) const {
        TutorialManager* t = tutorial();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->isJoyLeft, left);
        EXPECT_TRUE(PlayerPrefs::HasKey(StoredKeys::JOY_LEFT));
        EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::JOY_LEFT), left ? 0 : 1);
        EXPECT_FALSE(PlayerPrefs::Store().hasUnsavedWrites());
        EXPECT_EQ(shown("panelBlockLeft"), !left) << "the cover marks the layout not chosen";
        EXPECT_EQ(shown("panelBlockRight"), left);
        EXPECT_EQ(gui().joystickIsLeft, !left) << "the controller's flag is true for the right-hand layout";
        EXPECT_EQ(shown("canvasJoyLeft"), left);
        EXPECT_EQ(shown("canvasJoyRight"), !left);
        EXPECT_EQ(shown("btnJoyLeft"), left) << "the pause panel offers the other layout";
        EXPECT_EQ(shown("btnJoyRight"), !left);
    }
};

struct OpeningLayout {
    const char* name;
    int stored;  // "JOY_LEFT"; -1 = absent
    bool left;
};

class TutorialOpening : public Tutorial, public ::testing::WithParamInterface<OpeningLayout> {};

TEST_P(TutorialOpening, OnTheJoystickPageWithTheStoredLayout) {
    const OpeningLayout& c = GetParam();
    if (c.stored >= 0) PlayerPrefs::SetInt(StoredKeys::JOY_LEFT, c.stored);
    openLevel("Classic_3");
    ASSERT_TRUE(shown("canvasTutorial"));
    EXPECT_TRUE(gui().NeverShowAgain);
    EXPECT_FALSE(shown("MissionPanel")) << "the tutorial comes first";
    expectPage(true);
    expectLayout(c.left);
    engine.runFrames(120);
    EXPECT_EQ(timeScale(), 0.0f) << "the fight stays frozen";
    EXPECT_FALSE(countingDown());
}

INSTANTIATE_TEST_SUITE_P(Stored, TutorialOpening,
                         ::testing::Values(OpeningLayout{"AbsentIsLeft", -1, true}, OpeningLayout{"ZeroIsLeft", 0, true},
                                           OpeningLayout{"OneIsRight", 1, false}),
                         testing_support::CaseName{});

TEST_F(Tutorial, TheLayoutButtonsSwitchTheFightScreenAtOnce) {
    openLevel("Classic_3");
    ASSERT_EQ(click("btnJoyRightTip"), ClickResult::Clicked) << "the cover over it lets the press through";
    expectLayout(false);
    ASSERT_EQ(click("btnJoyLeftTip"), ClickResult::Clicked);
    expectLayout(true);
}

// The steering page and the right-hand column follow the device last used: the layout choice
// on touch, the drawn keys or pad controls otherwise, on either page.
TEST_F(Tutorial, ShowsTheControlsOfTheDeviceLastUsed) {
    openLevel("Classic_3");
    struct Step {
        const char* device;
        std::function<void()> use;
        const char* tip;
        const char* column;
    };
    const Step steps[] = {
        {"touch at first", [] {}, "TipTouch", "ColumnTouch"},
        {"keyboard", [this] { input.pressKey("Left"); }, "TipKeyboard", "ColumnKeyboard"},
        {"gamepad", [this] { input.pressKey("gamepad x"); }, "TipGamepad", "ColumnGamepad"},
        {"touch again", [this] {
             input.pointerDown(0, {8.0f, 8.0f});
             input.pointerUp(0, {8.0f, 8.0f});
         }, "TipTouch", "ColumnTouch"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.device);
        step.use();
        engine.frame();
        engine.frame();
        for (const char* tip : {"TipTouch", "TipKeyboard", "TipGamepad"}) EXPECT_EQ(shown(tip), tip == step.tip) << tip;
        for (const char* column : {"ColumnTouch", "ColumnKeyboard", "ColumnGamepad"}) {
            EXPECT_EQ(shown(column), column == step.column) << column;
        }
        EXPECT_EQ(shown("btnJoyLeftTip"), std::string_view(step.column) == "ColumnTouch");
        expectPage(true);
    }
}

TEST_F(Tutorial, PagesFlipByTheNextButtonAndByDragging) {
    openLevel("Classic_3");
    ASSERT_EQ(click("btnNext"), ClickResult::Clicked);
    expectPage(false);
    tutorial()->dragging();
    expectPage(true);
    {
        SCOPED_TRACE("flipping twice comes back");
        tutorial()->dragging();
        tutorial()->dragging();
        expectPage(true);
    }

    // A sideways drag across the pages flips them, as a swipe would.
    std::optional<engine::UiFrame> area = engine::Canvas::locate(*object("TipArea"), {1920.0f, 1080.0f});
    ASSERT_TRUE(area);
    engine::Vec2 from = area->pixels().center();
    input.pointerDown(engine::kMousePointer, from);
    engine.frame();
    input.pointerMove(engine::kMousePointer, from + engine::Vec2{-200.0f, 0.0f});
    engine.frame();
    input.pointerUp(engine::kMousePointer, from + engine::Vec2{-300.0f, 0.0f});
    engine.frame();
    expectPage(false);
}

TEST_F(Tutorial, DoneShowsTheMissionPanelAndTheNextLevelShowsItAgain) {
    openLevel("Classic_3");
    ASSERT_EQ(click("btnDone"), ClickResult::Clicked);
    EXPECT_FALSE(shown("canvasTutorial"));
    EXPECT_EQ(tutorial(), nullptr) << "the overlay is gone";
    EXPECT_TRUE(shown("MissionPanel"));
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredKeys::NEVERSHOWAGAIN));
    engine.runFrames(120);
    EXPECT_EQ(timeScale(), 0.0f) << "frozen until the mission panel's start button";
    EXPECT_FALSE(countingDown());
    gui().SkipMission();
    EXPECT_TRUE(countingDown());

    openLevel("Classic_4");
    EXPECT_TRUE(shown("canvasTutorial"));
    EXPECT_FALSE(shown("MissionPanel"));
}

TEST_F(Tutorial, NeverShowAgainStoresItAndTheNextLevelOpensOnItsMissionPanel) {
    openLevel("Classic_3");
    ASSERT_EQ(click("btnNeverShow"), ClickResult::Clicked);
    EXPECT_EQ(tutorial(), nullptr);
    EXPECT_TRUE(shown("MissionPanel"));
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::NEVERSHOWAGAIN), 1);
    EXPECT_FALSE(PlayerPrefs::Store().hasUnsavedWrites());

    openLevel("Classic_4");
    EXPECT_FALSE(shown("canvasTutorial"));
    EXPECT_TRUE(shown("MissionPanel"));
    EXPECT_FALSE(gui().NeverShowAgain);
}

TEST_F(Tutorial, ARestartedLevelShowsNoTutorial) {
    openLevel("Classic_3");
    ASSERT_TRUE(shown("canvasTutorial"));
    gui().click_Restart();
    engine.frame();
    engine.frame();
    EXPECT_FALSE(shown("canvasTutorial"));
    EXPECT_FALSE(shown("MissionPanel"));
    EXPECT_TRUE(runUntil([this] { return countingDown(); }, 60)) << "the restart counts down by itself";
}

// On every screen shape the card keeps the safe margin and every button takes a press at its
// middle (the covers and the drag area under the buttons let it through).
TEST_F(Tutorial, FitsEveryScreenShapeAndEveryButtonTakesPresses) {
    struct Shape {
        int width, height;
    };
    for (Shape s : {Shape{1920, 1080}, Shape{1024, 768}, Shape{2520, 1080}, Shape{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        input.setOutputSize(s.width, s.height);
        openLevel("Classic_3");
        engine::Vec2 output{static_cast<float>(s.width), static_cast<float>(s.height)};
        std::optional<engine::UiFrame> card = engine::Canvas::locate(*object("TutorialPanel")->findChild("Card"), output);
        ASSERT_TRUE(card);
        float margin = 0.04f * std::min(output.x, output.y);
        engine::Rect r = card->pixels();
        EXPECT_GE(r.min.x, margin - 0.5f);
        EXPECT_GE(r.min.y, margin - 0.5f);
        EXPECT_LE(r.max.x, output.x - margin + 0.5f);
        EXPECT_LE(r.max.y, output.y - margin + 0.5f);
        for (const char* name : {"btnJoyRightTip", "btnJoyLeftTip", "btnNext", "btnDone"}) {
            EXPECT_EQ(click(name), ClickResult::Clicked) << name;
        }
    }
}

}  // namespace
