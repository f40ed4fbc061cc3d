// A headless autoplay run of the endless scene: the bot kills at least one enemy, the report
// says so under `endless` (kills and the stored best), and the same seed plays the same run.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

json endlessRun(const std::string& folder, const char* report) {
    testing_support::SavedStatics statics;
    Options options;
    options.dataDir = folder;
    options.autoplay = true;
    options.seed = 7;
    options.scene = "EndlessMode";
    options.frames = 60 * 50;
    options.reportFile = folder + "/" + report;
    EXPECT_EQ(runHeadless(options), 0);
    return json::parse(std::ifstream(options.reportFile));
}

TEST(EndlessAutoplay, TheBotKillsAndTheSameSeedPlaysTheSameRun) {
    testing_support::QuietLog quiet;
    testing_support::TempFolder first;
    testing_support::TempFolder second;
    json a = endlessRun(first.path().string(), "a.json");
    json b = endlessRun(second.path().string(), "b.json");
    ASSERT_TRUE(a["endless"].is_object()) << a["endless"];
    EXPECT_GE(a["endless"]["kills"].get<int>(), 1);
    EXPECT_EQ(a["endless"], b["endless"]);
    EXPECT_EQ(a["fighters"], b["fighters"]);
    EXPECT_TRUE(a["waves"].is_null());
}

}  // namespace
