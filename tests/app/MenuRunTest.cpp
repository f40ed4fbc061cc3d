// Headless runs from boot through the main menu by clicks: the exit confirmation ends the run,
// and a level reached through the menu is played and left the way a player would.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "engine/ui/ClickByName.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

// The opening fade takes clicks after a second; each panel switch after a quarter second.
constexpr const char* kToClassicLevels = R"([{"frame": 70, "click": "btnCloseDaily"}, {"frame": 72, "click": "btnOnePlayer"},
    {"frame": 90, "click": "btnModes"}, {"frame": 110, "click": "btnMode_Classic"})";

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

}  // namespace
