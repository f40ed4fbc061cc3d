// A headless run from a fresh install through the menu by clicks: the booster shop sells a
// health booster, Classic 1 is started from the level list, the health booster is fired from
// the pause panel and the bot wins the fight. The report, cut after the purchase and at the
// end, shows the stock one higher, then one lower again with the booster used, and the
// level won with two stars: every mission met but the one against boosters.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "content/menu/BoosterShop.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

// The opening fade takes clicks after a second, each panel switch after a quarter second;
// the bot starts the level, and its fight runs from about frame 560.
constexpr const char* kShopThenClassic1 = R"([
    {"frame": 70, "click": "btnCloseDaily"}, {"frame": 75, "click": "btnBoosters"},
    {"frame": 95, "click": "btnBuyHealth"}, {"frame": 100, "click": "btnBackBoosters"},
    {"frame": 120, "click": "btnOnePlayer"}, {"frame": 140, "click": "btnModes"},
    {"frame": 160, "click": "btnMode_Classic"}, {"frame": 180, "click": "btnLevel1"},
    {"frame": 620, "click": "btnPause"}, {"frame": 640, "click": "btnBoosterHealth"}])";

struct RunCase {
    const char* name;
    int frames;
    const char* scene;
    int healthStock;
    int coins;        // -1: not checked (the fight pays for kills)
    json healthUsed;  // null outside a fight
    json outcome;
    json stars;  // the booster costs the no-booster mission's star
};

class BoosterRun : public ::testing::TestWithParam<RunCase> {
protected:
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
};

TEST_P(BoosterRun, BuysInTheShopAndSpendsInTheFight) {
    const RunCase& c = GetParam();
    Options options;
    options.dataDir = (folder.path() / "data").string();
    options.frames = c.frames;
    options.autoplay = true;
    options.seed = 3;  // a fight the bot wins with most of its health
    options.reportFile = (folder.path() / "report.json").string();
    options.inputFile = (folder.path() / "input.json").string();
    std::ofstream(options.inputFile) << kShopThenClassic1;
    ASSERT_EQ(runHeadless(options), 0);
    json r = json::parse(std::ifstream(options.reportFile));
    EXPECT_EQ(r["log"], json::array()) << "every click landed";
    EXPECT_EQ(r["activeScene"], c.scene);
    EXPECT_EQ(r["outcome"], c.outcome);
    if (c.coins >= 0) {
        EXPECT_EQ(r["coins"], c.coins) << "a fresh install's 300 less the booster";
    }
    const json& boosters = r["boosters"];
    EXPECT_EQ(boosters["health"]["stock"], c.healthStock);
    EXPECT_EQ(boosters["health"]["used"], c.healthUsed);
    EXPECT_EQ(boosters["usedSkill"], c.healthUsed);
    EXPECT_EQ(boosters["strength"]["stock"], 10);
    EXPECT_EQ(boosters["kill"]["stock"], 10);
    EXPECT_EQ(r["store"]["BOOSTER_HEALTH"], c.healthStock);
    EXPECT_EQ(r["stars"], c.stars);
}

INSTANTIATE_TEST_SUITE_P(
    FromTheMenu, BoosterRun,
    ::testing::Values(RunCase{"AfterTheShop", 110, "MainMenu", 11, 300 - kBoosterPrices[0], nullptr, nullptr, nullptr},
                      RunCase{"AfterTheFight", 2400, "Classic_1", 10, -1, true, "win", 2}),
    testing_support::CaseName{});

}  // namespace
