// Floating texts on the virtual clock: rise, pop and fade at the start, half way and the end,
// then hidden with the starting look back; frozen at time scale 0.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/FloatingText.h"
#include "engine/render/TextRenderer.h"
#include "tests/engine/TestEngine.h"

using namespace engine;
using testing_support::QuietLog;

namespace {

// Frames of a tenth of a second; the first frame of an engine has no elapsed time.
struct TextScene {
    QuietLog quiet;
    Engine engine{EngineOptions{true, 0.1, 1}};
    TextRenderer* text = nullptr;
    FloatingText* floating = nullptr;

    TextScene() {
        GameObject* o = engine.createObject("damage");
        // The tests check against these starting values: y = 2, height 0.5 and full opacity.
        o->transform().setPosition(Vec2{1.0f, 2.0f});
        text = o->addComponent<TextRenderer>();
        text->setText("12");
        text->setHeight(0.5f);
        text->setColor({1.0f, 0.8f, 0.2f, 1.0f});
        floating = o->addComponent<FloatingText>();
        // Uses up the frame without elapsed time, so each later frame at normal time scale adds a
        // full 0.1 s to a playing text.
        engine.frame();
    }
    float y() const { return text->transform().position().y; }
};

}  // namespace

TEST(FloatingText, RisesPopsAndFadesOverItsTimeThenHides) {
    TextScene scene;
    scene.floating->play();  // 1.5 units over 0.8 s
    EXPECT_TRUE(scene.floating->isPlaying());
    EXPECT_TRUE(scene.floating->visible());
    EXPECT_FLOAT_EQ(scene.y(), 2.0f);
    EXPECT_FLOAT_EQ(scene.text->color().a, 1.0f);

    scene.engine.frame();  // 0.1 s: popping, larger than at rest
    EXPECT_GT(scene.text->height(), 0.5f);

    scene.engine.runFrames(3);  // 0.4 s: half way
    // The rise curve gives 0.75 at half time, so y should be near 2 + 0.75 * 1.5 = 3.125, between
    // the two bounds.
    EXPECT_GT(scene.y(), 2.0f + 0.75f);  // eases out: more than half the rise
    EXPECT_LT(scene.y(), 2.0f + 1.5f);
    EXPECT_FLOAT_EQ(scene.text->height(), 0.5f);
    EXPECT_NEAR(scene.text->color().a, 1.0f, 1e-4f);

    scene.engine.runFrames(2);  // 0.6 s: fading
    // 0.6 s of 0.8 s is three quarters of the run, where the opacity curve gives 0.5.
    EXPECT_GT(scene.text->color().a, 0.0f);
    EXPECT_LT(scene.text->color().a, 1.0f);

    scene.engine.runFrames(2);  // 0.8 s: done
    EXPECT_FALSE(scene.floating->isPlaying());
    EXPECT_FALSE(scene.floating->visible());
    // The text stays at the top of its rise, 2 + 1.5. Only colour and height go back to their
    // starting values.
    EXPECT_NEAR(scene.y(), 3.5f, 1e-4f);
    EXPECT_FALSE(scene.text->enabled());
    EXPECT_EQ(scene.text->color(), (Color{1.0f, 0.8f, 0.2f, 1.0f}));
    EXPECT_FLOAT_EQ(scene.text->height(), 0.5f);
    EXPECT_FLOAT_EQ(scene.text->transform().position().x, 1.0f);
}

TEST(FloatingText, CurvesAtStartHalfAndEnd) {
    EXPECT_FLOAT_EQ(FloatingText::riseAt(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(FloatingText::riseAt(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(FloatingText::riseAt(1.0f), 1.0f);
    // Opacity is still full at half time, as the run above shows, so the fade belongs to the
    // second half.
    EXPECT_FLOAT_EQ(FloatingText::opacityAt(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(FloatingText::opacityAt(0.75f), 0.5f);
    EXPECT_FLOAT_EQ(FloatingText::opacityAt(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(FloatingText::scaleAt(0.0f), 1.0f);
    // The pop peaks halfway through its share of the run and is back at normal size by half time.
    EXPECT_FLOAT_EQ(FloatingText::scaleAt(FloatingText::kPopFraction * 0.5f), FloatingText::kPopScale);
    EXPECT_FLOAT_EQ(FloatingText::scaleAt(0.5f), 1.0f);
}

TEST(FloatingText, FrozenAtTimeScaleZeroAndReplayable) {
    TextScene scene;
    // One unit over 0.4 s, which is four frames. The 20 frozen frames would be 2 s of normal time,
    // so any leak of real time would end the run.
    scene.floating->play(1.0f, 0.4f);
    scene.engine.time().setTimeScale(0.0f);
    scene.engine.runFrames(20);
    EXPECT_TRUE(scene.floating->isPlaying());
    EXPECT_FLOAT_EQ(scene.y(), 2.0f);
    scene.engine.time().setTimeScale(1.0f);
    scene.engine.runFrames(4);
    EXPECT_FALSE(scene.floating->isPlaying());
    EXPECT_NEAR(scene.y(), 3.0f, 1e-4f);

    // A finished text can be moved and recoloured before it is played again. The new run must
    // start from these values: it rises from 0 to 1.5 and ends with the green restored.
    scene.text->transform().setPosition(Vec2{0.0f, 0.0f});
    scene.text->setColor({0.0f, 1.0f, 0.0f, 1.0f});
    scene.floating->play();
    EXPECT_TRUE(scene.text->enabled());
    scene.engine.runFrames(8);
    EXPECT_NEAR(scene.y(), 1.5f, 1e-4f);
    EXPECT_EQ(scene.text->color(), (Color{0.0f, 1.0f, 0.0f, 1.0f}));
}

TEST(FloatingText, RestartWhilePlayingBeginsAgainFromTheStart) {
    TextScene scene;
    scene.floating->play();
    scene.engine.runFrames(6);
    // A restart in mid-run returns to the original start at once, before any frame. It must not
    // take the raised, faded look at 0.6 s as its new base.
    scene.floating->play();
    EXPECT_FLOAT_EQ(scene.y(), 2.0f);
    EXPECT_FLOAT_EQ(scene.text->color().a, 1.0f);
}

TEST(FloatingText, WithoutATextItLogsAndDoesNothing) {
    QuietLog quiet;
    // A separate engine is used because TextScene always adds a text renderer, and this object
    // must have none.
    Engine e;
    auto* floating = e.createObject("bare")->addComponent<FloatingText>();
    floating->play();
    EXPECT_FALSE(floating->isPlaying());
    EXPECT_FALSE(Log::lines().empty());
}

TEST(FloatingText, StopsWhenItsTextIsRemoved) {
    TextScene scene;
    scene.floating->play();
    scene.engine.frame();
    // Only the renderer is destroyed; the motion component stays. From here on scene.text must not
    // be used, and that includes y(). Just 0.3 s of the 0.8 s run have passed at the checks, so
    // the stop cannot come from the time running out.
    scene.engine.destroy(scene.text);
    scene.engine.runFrames(2);
    EXPECT_FALSE(scene.floating->isPlaying());
    EXPECT_FALSE(scene.floating->visible());
}

TEST(FloatingText, CanRemoveItsObjectWhenDone) {
    TextScene scene;
    scene.floating->setDestroyWhenDone(true);
    scene.floating->play(1.0f, 0.2f);
    // Three frames are 0.3 s, past the 0.2 s run. The object is looked up by name because the
    // scene's pointers are no longer valid once it is removed.
    scene.engine.runFrames(3);
    EXPECT_EQ(scene.engine.find("damage"), nullptr);
}
