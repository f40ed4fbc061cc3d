// The full-screen fade: its alpha over real time (also with game time stopped), the click
// blocker's life, and one kind of fade cancelling the other.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "presentation/FadeScript.h"
#include "tests/engine/TestEngine.h"

namespace {

// Drives a FadeScript with an image and a click blocker, and reads the image's alpha and the
// blocker's state after each frame. The constructor runs one frame and then sets the time scale to
// 0, so a fade in these tests can advance only on real time. A test starts a fade with loadIn or
// loadOut, checks the alpha set at once, then steps frames.
struct Fade : ::testing::Test {
    testing_support::QuietLog quiet;
    engine::Engine engine;
    FadeScript* fade = nullptr;
    engine::Image* image = nullptr;
    engine::GameObject* blocker = nullptr;

    Fade() {
        engine.beginConstruction();
        engine::GameObject* o = engine.createObject("Fade");
        fade = o->addComponent<FadeScript>();
        image = o->addComponent<engine::Image>();
        fade->img = image;
        fade->colorNormal = {10, 20, 30, 255};
        blocker = engine.createObject("FadeBlock", o);
        // Starts inactive, so finding it active after the first frame shows that FadeScript
        // switched it on.
        blocker->setActive(false);
        fade->blockClick = blocker;
        engine.endConstruction();
        engine.frame();
        engine.time().setTimeScale(0.0f);
    }

    std::uint8_t alpha() const { return engine::Color32::from(image->color).a; }

    // The image's alpha after each of `frames` frames.
    std::vector<int> alphas(int frames) {
        std::vector<int> seen;
        for (int i = 0; i < frames; ++i) {
            engine.frame();
            seen.push_back(alpha());
        }
        return seen;
    }
};

TEST_F(Fade, BlocksClicksFromCreation) { EXPECT_TRUE(blocker->activeSelf()); }

// Four frames of 1/60 s against 1/15 s: 255 * 3/4, 2/4, 1/4, then clear.
TEST_F(Fade, LoadInUncoversOnRealTimeAndFreesTheClicks) {
    fade->loadIn(4.0f / 60.0f);
    EXPECT_EQ(alpha(), 255);
    EXPECT_TRUE(blocker->activeSelf());
    std::vector<int> seen = alphas(3);
    // 191.25, 127.5 and 63.75 lose their fractions; they are not rounded.
    EXPECT_EQ(seen, (std::vector<int>{191, 127, 63}));
    EXPECT_TRUE(blocker->activeSelf());
    engine.runFrames(2);
    EXPECT_EQ(alpha(), 0);
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_FALSE(fade->fadingIn());
    EXPECT_EQ(engine::Color32::from(image->color).r, 10) << "in the fade colour";
}

TEST_F(Fade, LoadInOfAQuarterSecondIsClearAfterAQuarterSecond) {
    fade->loadIn(0.25f);
    const double start = engine.time().realtimeSinceStartup();
    // A quarter second is 15 frames. The cap of 60 makes a stuck fade fail instead of looping
    // forever, and the tolerance is one and a half frames.
    for (int i = 0; i < 60 && fade->fadingIn(); ++i) engine.frame();
    EXPECT_EQ(alpha(), 0);
    EXPECT_NEAR(engine.time().realtimeSinceStartup() - start, 0.25, 1.5 / 60.0);
}

TEST_F(Fade, LoadOutCoversAndKeepsBlocking) {
    // Clicks are blocked from creation, so without this call the blocker check after loadOut would
    // prove nothing.
    fade->offblock();
    fade->loadOut(4.0f / 60.0f);
    EXPECT_EQ(alpha(), 0);
    EXPECT_TRUE(blocker->activeSelf());
    EXPECT_EQ(alphas(3), (std::vector<int>{63, 127, 191}));
    engine.runFrames(2);
    EXPECT_EQ(alpha(), 255);
    EXPECT_FALSE(fade->fadingOut());
    EXPECT_TRUE(blocker->activeSelf());
}

TEST_F(Fade, StartingOneFadeCancelsTheOther) {
    fade->loadIn(1.0f);
    engine.runFrames(10);
    fade->loadOut(1.0f);
    EXPECT_FALSE(fade->fadingIn());
    engine.runFrames(30);
    // Half of the covering fade gives about 127. Had the first fade gone on, 40 of its 60 frames
    // would have left about 85, so 100 separates the two.
    EXPECT_GT(alpha(), 100) << "covering, not uncovering";
    fade->loadIn(1.0f);
    EXPECT_FALSE(fade->fadingOut());
    // The new fade starts fully covered and does not continue from the alpha reached so far.
    EXPECT_EQ(alpha(), 255);
}

}  // namespace
