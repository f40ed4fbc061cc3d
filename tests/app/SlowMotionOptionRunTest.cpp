// The slow-motion option in a seeded bot fight, told on the command line: every damaging hit
// slows time, only a killing blow does, or nothing does. The time scale is read after every
// frame, beside the fighters that have died so far.
#include <gtest/gtest.h>

#include <optional>

#include "app/GameSession.h"
#include "combat/HealthScript.h"
#include "engine/core/Engine.h"
#include "presentation/SlowMotionScript.h"
#include "settings/PlayOptions.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/BotFight.h"
#include "tests/support/CaseName.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace {

using PlayOptions::SlowMotion;

constexpr int kFrames = 2400;

struct SlowCase {
    const char* name;
    SlowMotion choice;
};

class SlowMotionOption : public ::testing::TestWithParam<SlowCase> {};

int deaths(engine::Engine& engine) {
    int dead = 0;
    for (const HealthScript* health : engine.findObjectsOfType<HealthScript>(true)) dead += health->deathed ? 1 : 0;
    return dead;
}

// A slow-down starts in the frame in which a fighter dies (its 0.01) or in the frame after a
// hit (0.05, the hit's contact came in that frame's physics).
TEST_P(SlowMotionOption, SlowsTimeOnlyWhereTheOptionSays) {
    const SlowCase& c = GetParam();
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    Options options = testing_support::seededBotFight(folder.path().string(), kFrames);
    options.slowMotion = c.choice;
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    ASSERT_EQ(PlayOptions::slowMotion(), c.choice) << "the option is stored for the run";

    int died = 0;       // fighters dead so far, counted after each frame
    int killsSeen = 0;  // deaths counted once the fight ran
    int slowedStarts = 0;
    int slowedBeforeAnyDeath = 0;
    int startsAwayFromADeath = 0;
    std::optional<float> firstSlowed;
    bool wasSlowed = false;
    for (int i = 0; i < kFrames; ++i) {
        ASSERT_TRUE(session.frame());
        engine::Engine& engine = session.engine();
        SlowMotionScript* slow = SlowMotionScript::Instance.get();
        ASSERT_NE(slow, nullptr);
        float scale = engine.time().timeScale();
        bool slowed = scale > 0.0f && scale < slow->timeScale;
        int now = deaths(engine);
        bool newDeath = now > died;
        if (newDeath) killsSeen += now - died;
        died = now;
        if (slowed && !wasSlowed) {
            ++slowedStarts;
            if (!firstSlowed) firstSlowed = scale;
            if (!newDeath) ++startsAwayFromADeath;
        }
        if (slowed && died == 0) ++slowedBeforeAnyDeath;
        wasSlowed = slowed;
    }
    ASSERT_GT(killsSeen, 0) << "the bot killed nobody in " << kFrames << " frames";
    switch (c.choice) {
        case SlowMotion::EveryHit:
            EXPECT_GT(slowedBeforeAnyDeath, 0) << "hits before the first kill slow time";
            ASSERT_TRUE(firstSlowed);
            EXPECT_EQ(*firstSlowed, 0.05f) << "a damaging hit slows time to a twentieth";
            EXPECT_GT(startsAwayFromADeath, 0);
            break;
        case SlowMotion::KillsOnly:
            EXPECT_EQ(slowedBeforeAnyDeath, 0) << "no hit before the first kill slows time";
            EXPECT_EQ(startsAwayFromADeath, 0) << "every slow-down starts with a kill";
            EXPECT_EQ(slowedStarts, killsSeen) << "each kill slows time once";
            ASSERT_TRUE(firstSlowed);
            EXPECT_EQ(*firstSlowed, 0.01f) << "a kill slows time to a hundredth first";
            break;
        case SlowMotion::Off:
            EXPECT_EQ(slowedStarts, 0) << "neither hits nor kills slow time";
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, SlowMotionOption,
                         ::testing::Values(SlowCase{"EveryHit", SlowMotion::EveryHit},
                                           SlowCase{"KillsOnly", SlowMotion::KillsOnly},
                                           SlowCase{"Off", SlowMotion::Off}),
                         testing_support::CaseName{});

}  // namespace
