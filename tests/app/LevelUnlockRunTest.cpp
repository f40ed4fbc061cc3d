// A won level, from the main menu, headless: the win itself makes the next level reachable and
// recounts the star total, before the end screen shows, so leaving by the end screen's menu
// button or closing the game there keeps both. The game started again continues with the
// next level and its leaderboard shows the stars.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/ClickByName.h"
#include "frame/BadLogic.h"
#include "frame/StoredKeys.h"
#include "modes/EnemiesManager.h"
#include "modes/GUIManager.h"
#include "tests/app/MenuSessionFixture.h"
#include "tests/support/CaseName.h"

using engine::PlayerPrefs;

namespace {

struct WayOutCase {
    const char* name;
    const char* button;  // pressed on the end screen; empty: the game is closed there
};

struct LevelUnlockRun : menu_session::MenuSessionFixture, ::testing::WithParamInterface<WayOutCase> {};

TEST_P(LevelUnlockRun, TheWinKeepsTheNextLevelWhicheverWayOut) {
    const WayOutCase& c = GetParam();
    options.autoplay = true;
    input(std::string(menu_session::kToHub) + R"(, {"frame": 90, "click": "btnModes"},
          {"frame": 110, "click": "btnMode_Classic"}, {"frame": 130, "click": "btnLevel1"})");
    int stars = 0;
    {
        GameSession session(options, true, nullptr);
        ASSERT_TRUE(session.ok());
        engine::Engine& e = session.engine();
        ASSERT_TRUE(runUntil(session, [&] { return scene(session) == "Classic_1"; }, 200)) << "through the menu";
        // The bot closes the tutorial and presses start; once the fight runs every enemy falls
        // (the kill-all booster's way), whatever the bot could do.
        ASSERT_TRUE(runUntil(session, [&] { return fightRuns(e); }, 1200)) << "the fight runs";
        for (int felled = 0; felled < 20 && !BadLogic::win; ++felled) {
            session.frame();
            EnemiesManager::Instance->deleteAllEnemy();
        }
        ASSERT_TRUE(BadLogic::win);
        EXPECT_EQ(PlayerPrefs::GetInt("Classic2"), 4) << "reachable from the win on, before the end screen";
        ASSERT_TRUE(runUntil(session, [&] { return objectShown(e, "btnNextLevel"); }, 6 * 60)) << "the end screen";
        stars = PlayerPrefs::GetInt("Classic1");
        ASSERT_GE(stars, 1);
        ASSERT_LE(stars, 3);
        if (*c.button) {
            ASSERT_EQ(engine::clickByName(e, c.button), engine::ClickResult::Clicked);
            ASSERT_TRUE(runUntil(session, [&] { return scene(session) == "MainMenu"; }, 120));
            for (int i = 0; i < 10; ++i) session.frame();
        }
        ASSERT_TRUE(session.finish(0));
    }
    nlohmann::json store = report()["store"];
    EXPECT_EQ(store["Classic2"], 4);
    EXPECT_EQ(store[std::string(StoredKeys::TOTALSTAR)], stars);
    EXPECT_EQ(store[std::string(StoredKeys::LEVEL_CONTINUE)], 2);

    // The game started again: the leaderboard shows the stars; Continue plays level 2.
    input(R"({"frame": 70, "click": "btnCloseDaily"}, {"frame": 75, "click": "btnLeaderboard"},
             {"frame": 80, "click": "btnBackLeaderboard"}, {"frame": 85, "click": "btnOnePlayer"},
             {"frame": 105, "click": "btnContinue"})");
    GameSession again(options, true, nullptr);
    ASSERT_TRUE(again.ok());
    engine::Engine& e = again.engine();
    ASSERT_TRUE(runUntil(again, [&] { return panelShown(e, "GUILeaderboard"); }, 90));
    EXPECT_EQ(shownText(e, "txtStarsBest"), std::to_string(stars));
    ASSERT_TRUE(runUntil(again, [&] { return scene(again) == "Classic_2"; }, 200)) << "Continue leads on";
}

INSTANTIATE_TEST_SUITE_P(WaysOut, LevelUnlockRun,
                         ::testing::Values(WayOutCase{"MenuButton", "btnMenu"}, WayOutCase{"GameClosed", ""}),
                         testing_support::CaseName{});

}  // namespace
