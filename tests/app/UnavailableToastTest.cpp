// From boot, headless, by clicks: a page or a video that no device answers (a desktop run)
// shows the game's own toast in the run's language, beside the call the report lists; with
// the simulated SDK a video is answered, so no toast. The booster shop, short of coins, shows
// the message the mode unlock shows.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

struct ToastCase {
    const char* name;
    const char* clicks;  // events after the daily window is closed at frame 70
    const char* language;
    const char* simulate;
    const char* call;   // the last device call, "" for none
    const char* toast;  // the toast's text at the end, "" for none shown
};

void PrintTo(const ToastCase& c, std::ostream* out) { *out << c.name; }

struct UnavailableToast : ::testing::TestWithParam<ToastCase> {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
};

TEST_P(UnavailableToast, AnswersThePressWhereNoDeviceDoes) {
    const ToastCase& c = GetParam();
    Options options;
    options.dataDir = folder.path().string();
    options.frames = 125;
    options.language = c.language;
    options.sdkSimulate = c.simulate;
    options.reportFile = (folder / "report.json").string();
    options.inputFile = (folder / "input.json").string();
    std::ofstream(options.inputFile) << std::string(R"([{"frame": 70, "click": "btnCloseDaily"}, )") + c.clicks + "]";
    ASSERT_EQ(runHeadless(options), 0);
    json r = json::parse(std::ifstream(options.reportFile));
    EXPECT_EQ(r["log"], json::array()) << "every click hit its button";
    if (*c.call) {
        ASSERT_FALSE(r["sdk"].empty());
        EXPECT_EQ(r["sdk"].back()["method"], c.call);
    } else {
        EXPECT_EQ(r["sdk"], json::array());
    }
    if (*c.toast) {
        EXPECT_EQ(r["texts"].value("txtToast", ""), c.toast) << r["texts"].dump();
    } else {
        EXPECT_FALSE(r["texts"].contains("txtToast")) << r["texts"].dump();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, UnavailableToast,
    ::testing::Values(
        ToastCase{"RateUs", R"({"frame": 80, "click": "btnRate"})", "", "", "openReteGame", "Not available on this device"},
        ToastCase{"MoreRankings", R"({"frame": 80, "click": "btnLeaderboard"}, {"frame": 100, "click": "btnRank"})", "",
                  "", "openRank", "Not available on this device"},
        ToastCase{"Gift", R"({"frame": 80, "click": "btnVideoCoins"}, {"frame": 100, "click": "btnGift"})", "", "",
                  "openMoreGames", "Not available on this device"},
        ToastCase{"WatchVideo", R"({"frame": 80, "click": "btnVideoCoins"}, {"frame": 100, "click": "btnWatchVideo"})",
                  "", "", "showRewardVideo", "Not available on this device"},
        ToastCase{"WatchVideoInChinese",
                  R"({"frame": 80, "click": "btnVideoCoins"}, {"frame": 100, "click": "btnWatchVideo"})",
                  "ChineseSimplified", "", "showRewardVideo", "此设备不可用"},
        ToastCase{"RateUsInChinese", R"({"frame": 80, "click": "btnRate"})", "ChineseSimplified", "", "openReteGame",
                  "此设备不可用"},
        ToastCase{"WatchVideoAnsweredBySimulatedSdk",
                  R"({"frame": 80, "click": "btnVideoCoins"}, {"frame": 100, "click": "btnWatchVideo"})", "", "watch",
                  "showRewardVideo", ""},
        ToastCase{"BoosterAffordable", R"({"frame": 80, "click": "btnBoosters"}, {"frame": 100, "click": "btnBuyKill"})",
                  "", "", "", ""},
        ToastCase{"BoosterShortOfCoins",
                  R"({"frame": 80, "click": "btnBoosters"}, {"frame": 100, "click": "btnBuyKill"},
                     {"frame": 110, "click": "btnBuyKill"})",
                  "", "", "showToastMsg", "Not enough coins to unlock!"}),
    testing_support::CaseName());

}  // namespace
