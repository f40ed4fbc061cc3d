// A click is a press and a release on the same button; panels and the on-screen sticks
// under them see nothing of it.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include "engine/input/OnScreenJoystick.h"
#include "tests/support/CaseName.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::Vec2;
using ui_testing::UiFixture;

// One press and release, with the number of clicks the button should have reported by the end.
struct PressCase {
    const char* name;
    Vec2 pressAt;
    Vec2 releaseAt;
    int clicks;
};

// The button covers 900..1100 x 480..600.
const PressCase kPressCases[] = {
    {"PressAndReleaseInside", {1000, 540}, {1010, 550}, 1},
    {"PressInsideReleaseOutside", {1000, 540}, {1400, 540}, 0},
    {"PressOutsideReleaseInside", {1400, 540}, {1000, 540}, 0},
};

// UiFixture already is a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
struct ClickOnRelease : UiFixture, ::testing::WithParamInterface<PressCase> {};

TEST_P(ClickOnRelease, CountsOnlyAReleaseOverThePressedButton) {
    int clicks = 0;
    makeButton("btn", {1000, 540}, clicks);
    down(GetParam().pressAt);
    EXPECT_EQ(clicks, 0) << "a press alone is no click";
    // The pointer travels to the release point first, as a real one would, so the button also sees
    // it leave or arrive before the release.
    move(GetParam().releaseAt);
    up(GetParam().releaseAt);
    EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Pointer, ClickOnRelease, ::testing::ValuesIn(kPressCases), testing_support::CaseName());

TEST_F(UiFixture, ClicksLandWhereTheButtonIsDrawnOnAnyOutput) {
    int clicks = 0;
    makeButton("btn", {1000, 540}, clicks);  // 900..1100 x 480..600 in reference units
    // The scale is 1280 / 1920 = 2/3, so the button now covers 600..733 x 320..400. The old spot
    // misses it, and (667, 360) is its centre.
    input.setOutputSize(1280, 720);          // two thirds of the reference size
    tap({1000, 540});
    EXPECT_EQ(clicks, 0) << "beyond the button at this size";
    tap({1000.0f * 2 / 3, 360});
    EXPECT_EQ(clicks, 1);
    // The smaller ratio sets the scale: 2520 / 1920 is 1.31 but 1080 / 1080 is 1, so the button is
    // back at 900..1100 x 480..600.
    input.setOutputSize(2520, 1080);  // 21:9: wider, at the reference scale, anchored top left
    tap({1000, 540});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiFixture, PressedButtonLooksPressedUntilReleased) {
    int clicks = 0;
    engine::Button* button = makeButton("btn", {1000, 540}, clicks);
    down({1000, 540});
    EXPECT_TRUE(button->pressed());
    up({1000, 540});
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, PanelTakesClicksMeantForAButtonUnderIt) {
    int clicks = 0;
    makeButton("btnUnder", {1000, 540}, clicks);
    // Made after the button, so it lies above it; it covers 360..1560 x 140..940, and the tap
    // falls well inside.
    makePanel("PausePanel", {960, 540}, {1200, 800});
    tap({1000, 540});
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiFixture, ButtonOnAPanelIsClickable) {
    int clicks = 0;
    engine::GameObject* panel = makePanel("PausePanel", {960, 540}, {1200, 800});
    // A child's position counts from its parent's top left: 360 + 600 = 960 and 140 + 400 = 540,
    // which is where the tap goes.
    makeButton("btnResume", {600, 400}, clicks, panel);  // the panel's top left is (360, 140)
    tap({960, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, StickUnderAPanelGetsNoPressAndOneBesideItDoes) {
    auto* stick = engine.createObject("stick")->addComponent<engine::OnScreenJoystick>();
    stick->anchor = {0.15f, 0.75f};  // (288, 810) on 1920 x 1080
    engine::GameObject* panel = makePanel("MissionPanel", {288, 810}, {400, 400});
    // Centred on the stick, it covers 88..488 x 610..1010.
    down({288, 810});
    EXPECT_FALSE(stick->held()) << "the panel over the stick took the press";
    // Ends the first press, so that the next down() is a new one and not the rest of a press the
    // panel already owns.
    up({288, 810});

    panel->setActive(false);
    down({288, 810});
    EXPECT_TRUE(stick->held()) << "with the panel hidden the stick takes the press";
    up({288, 810});
}

TEST_F(UiFixture, StickKeepsItsDragWhenThePointerCrossesAButton) {
    auto* stick = engine.createObject("stick")->addComponent<engine::OnScreenJoystick>();
    stick->anchor = {0.15f, 0.75f};
    int clicks = 0;
    makeButton("btn", {500, 810}, clicks);
    down({288, 810});
    // The drag runs 212 pixels to the right and ends in the middle of the button, which covers
    // 400..600. The press belongs to the stick, so the release there is no click.
    move({500, 810});
    EXPECT_TRUE(stick->held());
    EXPECT_GT(stick->value().x, 0.5f);
    up({500, 810});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(stick->held());
}

TEST_F(UiFixture, DisabledButtonTakesNoClickButStillBlocks) {
    auto* stick = engine.createObject("stick")->addComponent<engine::OnScreenJoystick>();
    stick->anchor = {0.15f, 0.75f};
    int clicks = 0;
    engine::Button* button = makeButton("btn", {288, 810}, clicks);
    button->interactable = false;
    tap({288, 810});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(stick->held());
}

TEST_F(UiFixture, LosingTheWindowWhilePressingClicksNothing) {
    int clicks = 0;
    engine::Button* button = makeButton("btn", {1000, 540}, clicks);
    down({1000, 540});
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The event goes straight to the input, with no release after it: the press has to end through
    // the lost focus alone.
    input.handleEvent(lost);
    engine.frame();
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(clicks, 0);
    tap({1000, 540});
    EXPECT_EQ(clicks, 1) << "the next press is a fresh one";
}

TEST_F(UiFixture, ButtonHiddenWhilePressedIsNotClicked) {
    int clicks = 0;
    engine::Button* button = makeButton("btn", {1000, 540}, clicks);
    down({1000, 540});
    button->gameObject().setActive(false);
    // A whole frame passes while the button is hidden. It is shown again before the release, which
    // therefore lands on a visible button; only the dropped press keeps it from counting as a
    // click.
    engine.frame();
    button->gameObject().setActive(true);
    up({1000, 540});
    EXPECT_EQ(clicks, 0);
}

}  // namespace
