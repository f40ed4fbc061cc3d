// --until-outcome: a headless bot-played level ends after the frame in which the end screen
// comes up, with the fight judged and its time and the player's health in the report; the
// frame before, nothing was judged yet, and without the option the run takes all its frames.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

struct UntilOutcome : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    Options options;
    int runs = 0;
    void SetUp() override {
        options.headless = true;
        options.autoplay = true;
        options.renderer = "null";
        options.scene = "Classic_1";
        options.seed = 5;
    }
    json run() {
        std::string name = "run" + std::to_string(runs++);
        options.dataDir = (folder / (name + ".data")).string();  // a first play every time
        options.reportFile = (folder / (name + ".json")).string();
        EXPECT_EQ(runHeadless(options), 0);
        return json::parse(std::ifstream(options.reportFile));
    }
};

TEST_F(UntilOutcome, EndsTheRunAtTheEndScreenOfTheJudgedFight) {
    options.untilOutcome = true;
    options.frames = 12000;
    json ended = run();
    int frames = ended["frames"].get<int>();
    ASSERT_LT(frames, options.frames) << "the fight is decided well before the frames run out";
    ASSERT_TRUE(ended["outcome"].is_string());
    ASSERT_TRUE(ended["missions"].is_array());
    for (const json& mission : ended["missions"]) EXPECT_TRUE(mission["metNow"].is_boolean()) << mission;
    EXPECT_GT(ended["fightTime"].get<double>(), 0.0);
    EXPECT_LT(ended["fightTime"].get<double>(), ended["gameTime"].get<double>()) << "the opening is not fought";
    EXPECT_TRUE(ended["playerHealthLeft"].is_number_integer());

    options.untilOutcome = false;
    options.frames = frames - 1;
    json before = run();
    EXPECT_EQ(before["outcome"], ended["outcome"]) << "decided five seconds before the end screen";
    EXPECT_EQ(before["fightTime"], ended["fightTime"]) << "the timer stops at the outcome";
    for (const json& mission : before["missions"]) EXPECT_TRUE(mission["metNow"].is_null()) << "not judged yet";

    options.frames = frames + 30;
    EXPECT_EQ(run()["frames"], frames + 30) << "without the option every frame runs";
}

}  // namespace
