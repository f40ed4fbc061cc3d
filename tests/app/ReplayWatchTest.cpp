// The end screen's watch button: a seeded level played through the headless runner with the
// button pressed as soon as the end screen shows ends the fight's recording there, writes it
// whole, and opens the viewer on that file, which plays it to its end; the file played again
// writes the report the run wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/HeadlessRunner.h"
#include "app/ReplayFile.h"
#include "app/ReplayFolder.h"
#include "app/SimulationHash.h"
#include "engine/core/Log.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

nlohmann::json readJson(const fs::path& path) {
    std::ifstream file(path);
    return nlohmann::json::parse(file);
}

class ReplayWatchTest : public ::testing::Test {
protected:
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;

    Options level(bool pressWatch) {
        Options o;
        o.headless = true;
        o.renderer = "null";
        o.autoplay = true;
        o.scene = "Classic_1";
        o.seed = 7;
        o.frames = 3000;
        o.date = engine::LocalDate{2027, 1, 1};
        o.dataDir = (folder / "data").string();
        o.reportFile = (folder / "run.json").string();
        if (pressWatch) {
            // Pressed every 50 frames: the presses before the end screen find the button hidden.
            nlohmann::json events = nlohmann::json::array();
            for (int frame = 300; frame < 3000; frame += 50) events.push_back({{"frame", frame}, {"click", "btnWatchReplay"}});
            std::ofstream(folder / "input.json") << events.dump();
            o.inputFile = (folder / "input.json").string();
        }
        return o;
    }
};

TEST_F(ReplayWatchTest, TheEndScreensButtonOpensTheViewerOnTheFightJustPlayed) {
    ASSERT_EQ(runHeadless(level(true)), 0);
    nlohmann::json report = readJson(folder / "run.json");
    EXPECT_EQ(report["replayWatched"], true);
    EXPECT_EQ(report["outcome"], "win");
    // The run stopped at the press, well before its 3000 frames.
    const int frames = report["frames"].get<int>();
    EXPECT_LT(frames, 3000);

    std::vector<replays::Entry> files = replays::list(replays::folderIn(folder / "data"));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(report["replay"], files.front().name);
    std::string error;
    auto replay = loadReplay(files.front().path, error, kSimulationHash);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->header.scene, "Classic_1");
    EXPECT_EQ(replay->ending.outcome, ReplayEnding::Outcome::Win);
    EXPECT_EQ(static_cast<int>(replay->ending.frames), frames);
    // The viewer opened on that file and, with frames to spare, played it to its end.
    const std::string n = std::to_string(frames);
    EXPECT_TRUE(engine::Log::contains("Replay viewer on " + files.front().name + ": frame " + n + " of " + n));

    // Played again, the file writes the run's report, the press included.
    Options again;
    again.headless = true;
    again.renderer = "null";
    again.replayFile = files.front().path.string();
    again.reportFile = (folder / "again.json").string();
    ASSERT_EQ(runHeadless(again), 0);
    nlohmann::json replayed = readJson(folder / "again.json");
    for (const char* key : {"frames", "outcome", "fighters", "replayWatched", "coins"}) {
        EXPECT_EQ(replayed[key], report[key]) << key;
    }
}

TEST_F(ReplayWatchTest, WithoutThePressTheRunGoesOnAndOpensNoViewer) {
    ASSERT_EQ(runHeadless(level(false)), 0);
    nlohmann::json report = readJson(folder / "run.json");
    EXPECT_EQ(report["replayWatched"], false);
    EXPECT_EQ(report["frames"], 3000);
    EXPECT_FALSE(engine::Log::contains("Replay viewer on"));
}

}  // namespace
