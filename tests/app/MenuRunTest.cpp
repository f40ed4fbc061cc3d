// Headless runs from boot through the main menu by clicks: the exit confirmation ends the run,
// and a level reached through the menu is played and left the way a player would.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "engine/ui/ClickByName.h"
#include "engine/ui/UiQuery.h"
#include "modes/GUIManager.h"
#include "modes/LevelManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/BadLogic.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

// From boot to the first Classic level by clicks: the opening fade takes clicks after a
// second, each panel switch after a quarter second.
constexpr const char* kToClassic1 = R"([{"frame": 70, "click": "btnCloseDaily"}, {"frame": 72, "click": "btnOnePlayer"},
    {"frame": 90, "click": "btnModes"}, {"frame": 110, "click": "btnMode_Classic"}, {"frame": 130, "click": "btnLevel1"}])";

bool panelShown(engine::Engine& e, const std::string& name) {
    for (const std::string& panel : engine::visiblePanels(e)) {
        if (panel == name) return true;
    }
    return false;
}

struct MenuRun : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    Options options;
    void SetUp() override {
        options.dataDir = folder.path().string();
        options.frames = 600;
        options.reportFile = (folder.path() / "report.json").string();
        options.inputFile = (folder.path() / "input.json").string();
    }
    void input(const std::string& events) { std::ofstream(options.inputFile) << events; }
    // Runs frames until `done` holds, at most `limit`; false if it never did.
    template <class Done>
    bool runUntil(GameSession& session, Done done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (!session.frame()) return false;
        }
        return done();
    }
    std::string scene(GameSession& session) { return session.engine().activeScene()->name; }
    json report() { return json::parse(std::ifstream(options.reportFile)); }
};

TEST_F(MenuRun, YesOnTheExitConfirmationEndsTheRunAfterThatFrame) {
    input(R"([{"frame": 70, "click": "btnCloseDaily"}, {"frame": 75, "click": "btnExit"},
              {"frame": 80, "click": "btnYesExit"}])");
    ASSERT_EQ(runHeadless(options), 0);
    json r = report();
    EXPECT_EQ(r["frames"], 80);
    EXPECT_EQ(r["activeScene"], "MainMenu");
}

TEST_F(MenuRun, NoOnTheExitConfirmationKeepsTheMenuRunning) {
    input(R"([{"frame": 70, "click": "btnCloseDaily"}, {"frame": 75, "click": "btnExit"},
              {"frame": 80, "click": "btnNoExit"}])");
    ASSERT_EQ(runHeadless(options), 0);
    json r = report();
    EXPECT_EQ(r["frames"], 600);
    EXPECT_EQ(r["panels"].dump().find("GUIExit"), std::string::npos) << r["panels"];
}

TEST_F(MenuRun, FromBootAWonLevelLeadsToTheNextOne) {
    options.autoplay = true;
    input(kToClassic1);
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    ASSERT_TRUE(runUntil(session, [&] { return scene(session) == "Classic_1"; }, 200)) << "through the menu by clicks";
    engine::Engine& e = session.engine();
    ASSERT_TRUE(runUntil(session, [&] { return BadLogic::win && panelShown(e, "EndGamePanel"); }, 3000))
        << "the fight is won";
    ASSERT_TRUE(runUntil(session, [&] { return engine::clickByName(e, "btnNextLevel") == engine::ClickResult::Clicked; },
                         120));
    EXPECT_TRUE(runUntil(session, [&] { return scene(session) == "Classic_2"; }, 120));
}

TEST_F(MenuRun, FromBootALostLevelGoesBackToItsLevelList) {
    input(std::string(kToClassic1).replace(std::string(kToClassic1).rfind(']'), 1,
                                           R"(, {"frame": 220, "click": "btnDone"}, {"frame": 222, "click": "btnStartMission"}])"));
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    ASSERT_TRUE(runUntil(session, [&] { return scene(session) == "Classic_1" && GUIManager::Instance; }, 200));
    engine::Engine& e = session.engine();
    // A fresh profile opens the level on the tutorial: it is closed at frame 220 and the
    // mission panel's start button pressed at 222; the countdown takes four seconds.
    ASSERT_TRUE(runUntil(session, [&] { return e.time().frameCount() > 500 && !BadLogic::pause; }, 600))
        << "the fight runs";
    // The player's fall, as the health script reports it.
    GUIManager::Instance->OnLose();
    ASSERT_TRUE(runUntil(session, [&] { return engine::clickByName(e, "btnLevels") == engine::ClickResult::Clicked; },
                         120));
    ASSERT_TRUE(runUntil(session, [&] { return scene(session) == "MainMenu"; }, 120));
    session.frame();
    EXPECT_NE(e.find("GUISelect"), nullptr) << "the menu opens on the level list";
    EXPECT_EQ(e.find("GUIStart"), nullptr) << "not on the title";
    ASSERT_TRUE(LevelManager::Instance);
    EXPECT_EQ(LevelManager::Instance->key, "Classic");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ToLevel"), 0);
}

}  // namespace
