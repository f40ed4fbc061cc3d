// Keyboard and gamepad drive the UI: arrows or the D-pad move a focus between buttons, Enter
// or A clicks the focused one, and Back clicks the topmost visible back-action button.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "tests/support/CaseName.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::Vec2;

// Three buttons in a row on a panel, one below the middle, and one outside the panel.
struct KeyFocus : ui_testing::UiFixture {
    // Members are set up in the order they are declared: the counters and the panel have to come
    // before the buttons, which take them as arguments.
    int clicks[5] = {};
    engine::GameObject* panel = makePanel("EndGamePanel", {960, 540}, {1400, 800});
    // The panel's top left is (260, 140).
    engine::Button* left = makeButton("btnLevels", {300, 300}, clicks[0], panel);
    // On screen the row is at y = 440 with x = 560, 960 and 1360, and the button below is at (960,
    // 740).
    engine::Button* middle = makeButton("btnRestart", {700, 300}, clicks[1], panel);
    engine::Button* right = makeButton("btnNextLevel", {1100, 300}, clicks[2], panel);
    engine::Button* below = makeButton("btnMenu", {700, 600}, clicks[3], panel);
    // Higher and further left than the others, so it would win the first focus if buttons outside
    // the top panel counted.
    engine::Button* outside = makeButton("btnPause", {100, 60}, clicks[4]);
};

TEST_F(KeyFocus, FirstArrowFocusesTheTopLeftButtonOfTheTopPanel) {
    EXPECT_EQ(ui.focused(), nullptr);
    key("right");
    EXPECT_EQ(ui.focused(), left) << "the pause button outside the panel is not a candidate";
}

// Up to three keys, padded with nullptr, and the button that should hold the focus after them.
struct MoveCase {
    const char* name;
    const char* keys[3];
    int focusedIndex;  // 0 left, 1 middle, 2 right, 3 below
};

// The first arrow only places the focus on the left button, whatever its direction; the moves
// begin with the second. So "right" twice ends on the middle button, and "right", "left", "left"
// never leaves the left one.
const MoveCase kMoves[] = {
    {"RightTwice", {"right", "right", nullptr}, 1},
    {"RightThrice", {"right", "right", "right"}, 2},
    {"RightThenDown", {"right", "right", "down"}, 3},
    {"DownFromTheLeftGoesToTheNearestBelow", {"right", "down", nullptr}, 3},
    {"PastTheEndStays", {"right", "left", "left"}, 0},
    {"PadDpad", {"gamepad dpright", "gamepad dpright", "gamepad dpdown"}, 3},
};

struct FocusMoves : KeyFocus, ::testing::WithParamInterface<MoveCase> {};

TEST_P(FocusMoves, LandOnTheNextButtonInTheArrowsDirection) {
    for (const char* k : GetParam().keys) {
        if (k) key(k);
    }
    // In the order that focusedIndex counts in.
    engine::Button* buttons[] = {left, middle, right, below};
    EXPECT_EQ(ui.focused(), buttons[GetParam().focusedIndex]);
}

INSTANTIATE_TEST_SUITE_P(Keys, FocusMoves, ::testing::ValuesIn(kMoves), testing_support::CaseName());

TEST_F(KeyFocus, EnterAndPadAClickTheFocusedButtonOnly) {
    key("return");
    EXPECT_EQ(clicks[0] + clicks[1] + clicks[2] + clicks[3] + clicks[4], 0) << "nothing is focused yet";
    key("right");
    key("right");
    key("return");
    EXPECT_EQ(clicks[1], 1);
    // The pad clicks the same button as Enter did, so its count goes on to 2 while the others stay
    // at 0.
    key("gamepad a");
    EXPECT_EQ(clicks[1], 2);
    EXPECT_EQ(clicks[0] + clicks[2] + clicks[3] + clicks[4], 0);
}

TEST_F(KeyFocus, DisabledAndHiddenButtonsAreSkipped) {
    // With the middle one disabled, the second "right" goes from the left button straight to the
    // right one.
    middle->interactable = false;
    below->gameObject().setActive(false);
    key("right");
    key("right");
    EXPECT_EQ(ui.focused(), right);
    key("down");
    EXPECT_EQ(ui.focused(), right) << "nothing below";
}

TEST_F(KeyFocus, FocusLeavesWithThePanel) {
    key("right");
    // Hides the focused button along with its panel, so Enter has nothing to click, and the next
    // arrow places a new focus instead of moving the old one.
    panel->setActive(false);
    key("return");
    EXPECT_EQ(clicks[0], 0);
    key("right");
    EXPECT_EQ(ui.focused(), outside) << "with no panel shown every button is a candidate";
}

TEST_F(KeyFocus, APanelShownOverTheFocusTakesItAway) {
    panel->setActive(false);
    key("right");
    ASSERT_EQ(ui.focused(), outside);
    // The panel covers 260..1660 x 140..940 and does not touch the pause button, which ends at
    // (200, 120). The focus is lost because a panel is now on top, not because the two overlap.
    panel->setActive(true);
    key("return");
    EXPECT_EQ(clicks[4], 0) << "the covered button is not clicked";
    key("right");
    EXPECT_EQ(ui.focused(), left) << "focus starts again inside the panel";
}

TEST_F(KeyFocus, SliderTakesLeftAndRightWhileFocused) {
    engine::GameObject* object = makeBox("sldMusic", {700, 450}, {600, 60}, panel);
    auto* slider = object->addComponent<engine::Slider>();
    slider->setValue(0.5f);
    ui.setFocus(slider);
    key("right");
    // Each arrow moves the value by 0.1: 0.5 to 0.6, then twice left through 0.5 to 0.4. The
    // arrows do not move the focus away, although buttons lie on either side.
    EXPECT_NEAR(slider->value(), 0.6f, 1e-5f);
    key("left");
    key("left");
    EXPECT_NEAR(slider->value(), 0.4f, 1e-5f);
    EXPECT_EQ(ui.focused(), slider);
}

// Two back buttons at once: pause on the canvas, and resume on a panel made after it and so above
// it.
struct BackKeys : ui_testing::UiFixture {
    int pauseClicks = 0;
    int resumeClicks = 0;
    engine::Button* pause = makeButton("btnPause", {100, 60}, pauseClicks);
    engine::GameObject* panel = makePanel("PausePanel", {960, 540}, {1200, 800});
    engine::Button* resume = makeButton("btnResume", {600, 400}, resumeClicks, panel);
    BackKeys() {
        pause->backAction = true;
        resume->backAction = true;
    }
};

TEST_F(BackKeys, BackClicksTheTopmostVisibleBackButton) {
    key("escape");
    EXPECT_EQ(resumeClicks, 1);
    EXPECT_EQ(pauseClicks, 0);
    // Hiding the panel hides resume with it, which leaves pause as the topmost visible back
    // button.
    panel->setActive(false);
    key("escape");
    EXPECT_EQ(pauseClicks, 1);
}

TEST_F(BackKeys, AndroidBackAndThePadsBAndStartAreBackToo) {
    key("ac back");
    key("gamepad b");
    key("gamepad start");
    // Nothing in this test closes the panel, so all three keys reach the same button.
    EXPECT_EQ(resumeClicks, 3);
}

TEST_F(BackKeys, DisabledBackButtonsAreSkippedAndNoneMeansNothing) {
    // The panel itself stays visible; being disabled is enough to pass resume over, and pause
    // answers although it is outside the panel.
    resume->interactable = false;
    key("escape");
    EXPECT_EQ(pauseClicks, 1) << "the next visible back button answers";
    pause->backAction = false;
    key("escape");
    EXPECT_EQ(pauseClicks, 1);
    EXPECT_EQ(resumeClicks, 0);
}

}  // namespace
