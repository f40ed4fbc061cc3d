// A whole level flow as the runner plays it: Classic_1 started by name, the bot presses the
// mission panel's start and wins, the end screen's next-level button loads Classic_2, whose
// level key is stored as reachable and which RAMMode names as the level being played.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/ClickByName.h"
#include "frame/BadLogic.h"
#include "frame/RAMMode.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(LevelFlow, AWonLevelLeadsToTheNextThroughTheEndScreen) {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder data;
    Options options;
    options.dataDir = data.path().string();
    options.autoplay = true;
    options.seed = 1;
    options.scene = "Classic_1";
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    engine::Engine& e = session.engine();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Classic2"), 0) << "locked on a fresh install";

    auto runUntil = [&](auto done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) session.frame();
        return done();
    };
    auto endScreenUp = [&] {
        engine::GameObject* next = e.find("btnNextLevel");
        return next && next->activeInHierarchy();
    };
    ASSERT_TRUE(runUntil(endScreenUp, 60 * 90)) << "the bot wins inside a minute and a half";
    EXPECT_TRUE(BadLogic::win);
    ASSERT_EQ(engine::clickByName(e, "btnNextLevel"), engine::ClickResult::Clicked);
    ASSERT_TRUE(runUntil([&] { return e.activeScene()->name == "Classic_2"; }, 120));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Classic2"), 4);
    EXPECT_EQ(RAMMode::nameLevel, "2");
    EXPECT_FALSE(RAMMode::replay);
    EXPECT_NE(e.find("GameManager"), nullptr);
}

}  // namespace
