// The leaderboard from the main menu, headless and by clicks: the title's leaderboard button
// opens the menu's leaderboard screen through the desktop's offline service, which shows the
// stored numbers the menu posted; the report lists each board's best; the rate and ranking
// buttons reach the publisher SDK.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "frame/StoredKeys.h"
#include "services/GPGSIds.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

struct LeaderboardRun : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    Options options;
    void SetUp() override {
        options.dataDir = folder.path().string();
        options.frames = 120;
        options.date = engine::LocalDate{2027, 3, 10};
        options.reportFile = (folder.path() / "report.json").string();
        // A first run writes the first-run values; then the player has some progress.
        ASSERT_EQ(runHeadless(options), 0);
        options.inputFile = (folder.path() / "input.json").string();
        engine::KeyValueStore store(folder.path());
        store.setInt(StoredKeys::TOTALSTAR, 14);
        store.setInt(StoredKeys::BESTKILL, 23);
        ASSERT_TRUE(store.save());
    }
    void input(const std::string& events) { std::ofstream(options.inputFile) << events; }
    json report() { return json::parse(std::ifstream(options.reportFile)); }
    static bool has(const json& list, const std::string& name) {
        for (const json& item : list) {
            if (item == name) return true;
        }
        return false;
    }
};

TEST_F(LeaderboardRun, TheTitleButtonShowsTheStoredBests) {
    input(R"([{"frame": 70, "click": "btnCloseDaily"}, {"frame": 75, "click": "btnLeaderboard"}])");
    ASSERT_EQ(runHeadless(options), 0);
    json r = report();
    EXPECT_TRUE(has(r["panels"], "GUILeaderboard")) << r["panels"];
    EXPECT_EQ(r["texts"]["txtStarsBest"], "14");
    EXPECT_EQ(r["texts"]["txtKillsBest"], "23");
    EXPECT_EQ(r["texts"]["txtPlayer"], (json::array({"You", "You"})));
    EXPECT_EQ(r["leaderboard"], (json{{std::string(GPGSIds::leaderboard_best_kiler), 23},
                                      {std::string(GPGSIds::leaderboard_hight_star), 14}}));
    EXPECT_EQ(r["log"], json::array()) << r["log"];
}

TEST_F(LeaderboardRun, BackClosesItAndTheSdkButtonsAreReached) {
    input(R"([{"frame": 70, "click": "btnCloseDaily"}, {"frame": 75, "click": "btnLeaderboard"},
              {"frame": 80, "click": "btnRank"}, {"frame": 85, "click": "btnBackLeaderboard"},
              {"frame": 90, "click": "btnRate"}])");
    ASSERT_EQ(runHeadless(options), 0);
    json r = report();
    EXPECT_FALSE(has(r["panels"], "GUILeaderboard")) << r["panels"];
    EXPECT_TRUE(engine::Log::contains("游戏排行榜"));
    EXPECT_TRUE(engine::Log::contains("游戏评价"));
    EXPECT_EQ(r["log"], json::array()) << r["log"];
}

}  // namespace
