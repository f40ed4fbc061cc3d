// Show and hide effects run on real time: with the game's time scale at 0 a panel still
// scales and fades in over 0.25 s and out over 0.15 s, then deactivates.
#include <gtest/gtest.h>

#include "engine/ui/UiEffect.h"
#include "tests/ui/UiFixture.h"

namespace {

struct Effects : ui_testing::UiFixture {
    engine::GameObject* panel = makePanel("PausePanel", {960, 540}, {1200, 800});
    engine::RectTransform* rect = panel->getComponent<engine::RectTransform>();
    engine::UiEffect* effect = panel->addComponent<engine::UiEffect>();

    // Each test begins with the panel inactive and game time stopped, so whatever moves is driven
    // by real time.
    Effects() {
        panel->setActive(false);
        engine.frame();
        engine.time().setTimeScale(0.0f);
    }
    void frames(int n) { engine.runFrames(n); }
};

TEST_F(Effects, ShowScalesAndFadesInOnRealTimeWhileTheGameIsPaused) {
    effect->show();
    // show() activates the panel and gives it its starting look at once, before a frame runs.
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(rect->scale, 0.9f);
    EXPECT_FLOAT_EQ(rect->alpha, 0.0f);
    frames(7);  // 7/60 s in: past half way, as easing out goes
    // Only 47% of the 0.25 s has passed, but the eased alpha is already over half.
    EXPECT_GT(rect->alpha, 0.5f);
    EXPECT_LT(rect->alpha, 1.0f);
    EXPECT_GT(rect->scale, 0.95f);
    frames(8);  // 15/60 s = 0.25 s
    EXPECT_FLOAT_EQ(rect->alpha, 1.0f);
    EXPECT_FLOAT_EQ(rect->scale, 1.0f);
    EXPECT_EQ(effect->phase(), engine::UiEffect::Phase::Idle);
    EXPECT_DOUBLE_EQ(engine.time().time(), 0.0) << "no game time passed";
}

TEST_F(Effects, HideFadesOutThenDeactivates) {
    effect->show();
    frames(20);
    int hidden = 0;
    effect->onHidden.addListener([&hidden] { ++hidden; });
    effect->hide();
    frames(5);
    EXPECT_TRUE(panel->activeSelf());
    // 5/60 s is 56% of the 0.15 s fade.
    EXPECT_LT(rect->alpha, 0.6f);
    frames(5);  // 9/60 s = 0.15 s after the first step
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(rect->alpha, 1.0f) << "left at rest for the next show";
}

TEST_F(Effects, ActivatingThePanelPlaysTheShowEffect) {
    // No show() call: activation alone starts the effect, and alpha is 0 before the next frame.
    panel->setActive(true);
    EXPECT_FLOAT_EQ(rect->alpha, 0.0f);
    frames(16);
    EXPECT_FLOAT_EQ(rect->alpha, 1.0f);
}

TEST_F(Effects, RewindStartsTheRunningEffectAgain) {
    effect->show();
    frames(10);
    EXPECT_GT(rect->alpha, 0.8f);
    effect->rewind();
    EXPECT_FLOAT_EQ(rect->alpha, 0.0f);
    // Twenty frames since show() but ten since the rewind: 0.167 s of 0.25 s, so still showing.
    // Six more make 0.267 s.
    frames(10);
    EXPECT_EQ(effect->phase(), engine::UiEffect::Phase::Showing) << "0.25 s counts from the rewind";
    frames(6);
    EXPECT_EQ(effect->phase(), engine::UiEffect::Phase::Idle);
}

TEST_F(Effects, ShowWhileHidingTurnsBackFromWhereItIs) {
    effect->show();
    frames(20);
    effect->hide();
    frames(4);
    float faded = rect->alpha;
    ASSERT_LT(faded, 1.0f);
    effect->show();
    EXPECT_NEAR(rect->alpha, faded, 1e-3f) << "no jump";
    frames(1);
    EXPECT_GT(rect->alpha, faded);
    // Sixteen frames from the turn are longer than a full show; the dropped hide must not
    // deactivate the panel later.
    frames(15);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(rect->alpha, 1.0f);
}

TEST_F(Effects, ShowOnAShownObjectPlaysAgain) {
    effect->fromScale = 1.6f;  // a countdown number's pop, once per number
    effect->fade = false;
    effect->show();
    frames(20);
    // The panel is already active and at rest, so no activation happens here; show() itself has to
    // go back to the start.
    effect->show();
    EXPECT_FLOAT_EQ(rect->scale, 1.6f);
}

TEST_F(Effects, SlideComesInFromItsOffset) {
    effect->scale = false;
    effect->fade = false;
    effect->slideFrom = {0.0f, -600.0f};
    effect->overshoot = 0.1f;
    effect->show();
    EXPECT_FLOAT_EQ(rect->offset.y, -600.0f);
    // y grows downwards, so the largest offset is the lowest point. Starting from 0 means only a
    // pass beyond the resting place counts.
    float lowest = 0.0f;
    for (int i = 0; i < 16; ++i) {
        frames(1);
        lowest = std::max(lowest, rect->offset.y);
    }
    EXPECT_GT(lowest, 0.0f) << "a small overshoot past the resting place";
    EXPECT_FLOAT_EQ(rect->offset.y, 0.0f);
}

TEST_F(Effects, HidingAnObjectThatIsNotShownDeactivatesAtOnce) {
    panel->setActive(true);
    // The panel stays active itself but its canvas is not, so it is not shown. No frame runs after
    // hide(), which has to deactivate it within the call.
    canvasObject->setActive(false);
    effect->hide();
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
