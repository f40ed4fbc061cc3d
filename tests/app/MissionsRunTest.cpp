// Classic_1 played headless by the autoplay bot, twice on the same saved progress, with its file's
// third mission taken out so that the default one (more than 30 % health left) applies: the report
// names the level's missions and its stored stars before the fight, after the first win, and
// after the replay, which finds every mission met before and pays its stars in coins; the
// menu's mode list then counts those stars in the star total.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "economy/MissionManager.h"
#include "engine/platform/Resources.h"
#include "modes/BoosterManager.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

// Enough for the bot to win Classic_1 and for the end screen to come up after the win banner.
constexpr int kFramesToTheEndScreen = 1500;
constexpr int kFramesBeforeTheFight = 60;

// The shipped levels and texts copied into a folder of their own, set as the resource root for
// one test, with Classic_1's "missions" removed.
class DefaultMissionLevels {
public:
    DefaultMissionLevels() : saved_(engine::Resources::root()) {
        namespace fs = std::filesystem;
        fs::copy(saved_ / "levels", folder_.path() / "levels", fs::copy_options::recursive);
        fs::copy(saved_ / "Localization", folder_.path() / "Localization", fs::copy_options::recursive);
        fs::path level = folder_.path() / "levels" / "Classic_1.json";
        json file = json::parse(std::ifstream(level));
        file.erase("missions");
        std::ofstream(level) << file.dump();
        engine::Resources::setRoot(folder_.path());
    }
    ~DefaultMissionLevels() { engine::Resources::setRoot(saved_); }

private:
    std::filesystem::path saved_;
    testing_support::TempFolder folder_;
};

struct MissionsRun : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    DefaultMissionLevels levels;
    Options options;
    MissionsRun() {
        statics.keep(MissionManager::Instance, BoosterManager::UsedSkill);
        options.dataDir = folder.path().string();
        options.autoplay = true;
        options.scene = "Classic_1";
        options.reportFile = (folder.path() / "report.json").string();
    }
    json run(int frames) {
        options.frames = frames;
        EXPECT_EQ(runHeadless(options), 0);
        return json::parse(std::ifstream(options.reportFile));
    }
};

json missions(bool metNow, bool metBefore) {
    return json::array({{{"kind", "KILL_ALL"}, {"threshold", 0.0}, {"metNow", metNow}, {"metBefore", metBefore}},
                        {{"kind", "DO_NOT_USE_BOOSTER"}, {"threshold", 0.0}, {"metNow", metNow}, {"metBefore", metBefore}},
                        {{"kind", "HEALTH_LEFT"}, {"threshold", 30.0}, {"metNow", metNow}, {"metBefore", metBefore}}});
}

TEST_F(MissionsRun, ReportsTheMissionsAndStarsOfAFirstWinAndAReplay) {
    json before = run(kFramesBeforeTheFight);
    EXPECT_EQ(before["stars"], 4) << "reachable, never won";
    for (const json& mission : before["missions"]) {
        EXPECT_TRUE(mission["metNow"].is_null()) << mission;
        EXPECT_EQ(mission["metBefore"], false) << mission;
    }

    json first = run(kFramesToTheEndScreen);
    ASSERT_EQ(first["outcome"], "win");
    EXPECT_EQ(first["missions"], missions(true, false));
    EXPECT_EQ(first["stars"], 3);
    EXPECT_EQ(first["store"]["Classic1MissionC"], 1);

    json replay = run(kFramesToTheEndScreen);
    ASSERT_EQ(replay["outcome"], "win");
    EXPECT_EQ(replay["missions"], missions(true, true));
    EXPECT_EQ(replay["stars"], 3);
    int killCoins = first["coins"].get<int>() - before["coins"].get<int>();
    EXPECT_EQ(replay["coins"].get<int>() - first["coins"].get<int>(), killCoins + 3 * MissionManager::kReplayCoinsPerStar)
        << "a replay pays 10 coins a star on top of the kills";

    options.autoplay = false;
    options.scene.clear();
    options.inputFile = (folder.path() / "menu.json").string();
    std::ofstream(options.inputFile) << R"([{"frame": 70, "click": "btnCloseDaily"}, {"frame": 72, "click": "btnOnePlayer"},
                                            {"frame": 90, "click": "btnModes"}])";
    json menu = run(120);
    EXPECT_EQ(menu["store"]["TOTALSTAR"], 3);
}

// The strength booster fired from the pause panel: the win misses "use no booster" only.
TEST_F(MissionsRun, ABoosterFiredInThePauseFailsTheSecondMission) {
    options.inputFile = (folder.path() / "booster.json").string();
    std::ofstream(options.inputFile) << R"([{"frame": 420, "click": "btnPause"},
                                            {"frame": 450, "click": "btnBoosterStrength"}])";
    json report = run(kFramesToTheEndScreen + 100);
    ASSERT_EQ(report["outcome"], "win");
    ASSERT_EQ(report["boosters"]["usedSkill"], true);
    json met = json::array();
    for (const json& mission : report["missions"]) met.push_back(mission["metNow"]);
    EXPECT_EQ(met, json::array({true, false, true}));
    EXPECT_EQ(report["stars"], 2);
    EXPECT_FALSE(report["store"].contains("Classic1MissionB"));
}

// A sandbox, and a fight from a level file that no mode lists, rate nothing.
TEST_F(MissionsRun, OutsideALevelOfAModeThereAreNone) {
    options.autoplay = false;
    for (const char* scene : {"Sandbox", "Fight"}) {
        options.scene = scene;
        json report = run(5);
        EXPECT_TRUE(report["missions"].is_null()) << scene;
        EXPECT_TRUE(report["stars"].is_null()) << scene;
    }
}

}  // namespace
