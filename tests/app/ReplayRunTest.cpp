// Recorded fights played again: a seeded run through the headless runner records its fight
// into the data folder's replays/, and --replay of that file writes the same report (the
// clock's times excepted) without touching the saved progress; a file of another build's
// simulation is refused in one line naming both hashes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "app/HeadlessRunner.h"
#include "app/ReplayFile.h"
#include "app/ReplayFolder.h"
#include "app/SimulationHash.h"
#include "engine/core/Log.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk, so two files compare equal only if each byte
// matches. A file that cannot be opened gives an empty string.
std::string bytesOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every file under `folder` with its bytes.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
    // Keyed by the path relative to `folder`, so a comparison of two snapshots shows added,
    // removed and changed files alike. Directories themselves are passed over.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = bytesOf(entry.path());
    }
    return files;
}

// One recorded fight. With `input` null no input file is written or passed; only the two-player
// row has one, and it plays without the bot.
struct ReplayRow {
    const char* name;
    const char* scene;
    bool autoplay;
    int frames;
    const char* input;  // an input file's text, or null
};

// A two-player match's second fighter steered by a script that uses every kind of event.
constexpr const char* kTwoPlayerInput = R"([
 {"frame": 30, "axis": "Horizontal2", "value": -1}, {"frame": 90, "axis": "Horizontal2", "value": 0.5},
 {"frame": 95, "axis": "Horizontal", "value": 0.75}, {"frame": 120, "key": "L"},
 {"frame": 200, "pointer": "down", "x": 150, "y": 560}, {"frame": 210, "pointer": "move", "x": 190, "y": 530},
 {"frame": 260, "pointer": "up", "x": 190, "y": 530}, {"frame": 300, "click": "btnPause"},
 {"frame": 340, "click": "btnResume"}, {"frame": 400, "app": "background"}, {"frame": 420, "app": "foreground"},
 {"frame": 500, "axis": "Vertical2", "value": 1}, {"frame": 900, "axis": "Horizontal", "value": -1}])";

// The autoplay rows need enough frames for the fight to end, since the test asks them for an
// outcome. The first row also serves the refusal test, so it must go on leaving exactly one
// replay.
const ReplayRow kRows[] = {
    {"Level", "Classic_1", true, 2400, nullptr},
    {"Endless", "EndlessMode", true, 3000, nullptr},
    {"TwoPlayer", "2 Player", false, 1800, kTwoPlayerInput},
    {"WaveLevel", "Classic_7", true, 3600, nullptr},
};

class ReplayRun : public ::testing::TestWithParam<ReplayRow> {
protected:
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;

    // Seed and date are pinned so that the recording starts from the same values whenever the test
    // runs.
    Options recordOptions(const ReplayRow& row) {
        Options options;
        options.headless = true;
        options.renderer = "null";
        options.scene = row.scene;
        options.autoplay = row.autoplay;
        options.frames = row.frames;
        options.seed = 11;
        options.date = engine::LocalDate{2027, 1, 1};
        options.dataDir = (folder / "data").string();
        options.reportFile = (folder / "recorded.json").string();
        if (row.input) {
            options.inputFile = (folder / "input.json").string();
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before the runner opens the file.
            std::ofstream(options.inputFile) << row.input;
        }
        return options;
    }

    // Scene, seed, date, autoplay, input and frame count stay at their defaults: the replay file
    // has to supply what the fight needs. The data folder is the recording's own, so that a write
    // into it would show, while the report gets another name so that both can be compared.
    Options replayOptions(const fs::path& file) {
        Options options;
        options.headless = true;
        options.renderer = "null";
        options.dataDir = (folder / "data").string();
        options.reportFile = (folder / "replayed.json").string();
        options.replayFile = file.string();
        return options;
    }

    fs::path onlyReplay() {
        std::vector<replays::Entry> entries = replays::list(replays::folderIn(folder / "data"));
        // EXPECT and not ASSERT, because gtest's ASSERT macros cannot return from a function with
        // a result; an empty path tells the caller that there was none.
        EXPECT_EQ(entries.size(), 1u);
        return entries.empty() ? fs::path() : entries.front().path;
    }
};

TEST_P(ReplayRun, PlaysAgainToTheRecordedRunsReportAndSavesNothing) {
    const ReplayRow& row = GetParam();
    engine::Log::clear();
    ASSERT_EQ(runHeadless(recordOptions(row)), 0);
    json recorded = json::parse(std::ifstream(folder / "recorded.json"));
    fs::path file = onlyReplay();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(recorded["replay"], file.filename().string());
    // A typical fight stays within 1 KB per 10 s of play.
    EXPECT_LE(fs::file_size(file), 1024u * static_cast<unsigned>(row.frames / 600 + 1)) << file;

    // Taken after the recording, so the snapshot includes the replay file and the progress saved
    // by the first run.
    std::map<std::string, std::string> before = filesUnder(folder / "data");
    engine::Log::clear();  // each run's report lists the log since the process began
    ASSERT_EQ(runHeadless(replayOptions(file)), 0);
    json replayed = json::parse(std::ifstream(folder / "replayed.json"));
    EXPECT_EQ(filesUnder(folder / "data"), before) << "a replay writes nothing into the data folder";

    // Time spent on the real clock differs from run to run, so it is dropped from both reports,
    // which keeps their sizes comparable.
    for (const char* clock : {"realTime"}) {
        recorded.erase(clock);
        replayed.erase(clock);
    }
    for (const auto& [key, value] : recorded.items()) {
        // Indexing a key the replayed report lacks yields null, which then fails against the
        // recorded value unless that is null too.
        EXPECT_EQ(replayed[key], value) << "report key " << key;
    }
    // The loop walks the recorded keys only; the size shows a key that just the replayed report
    // has.
    EXPECT_EQ(replayed.size(), recorded.size());
    if (row.autoplay) {
        EXPECT_FALSE(recorded["outcome"].is_null()) << "the bot's fight came to an end";
    }
}

INSTANTIATE_TEST_SUITE_P(Fights, ReplayRun, ::testing::ValuesIn(kRows), testing_support::CaseName());

// A plain TEST_F on the parameterised fixture: GetParam has no value here, so the row is passed by
// hand.
TEST_F(ReplayRun, AFileOfAnotherSimulationIsRefusedInOneLineNamingBothHashes) {
    ASSERT_EQ(runHeadless(recordOptions(kRows[0])), 0);
    fs::path file = onlyReplay();
    std::string bytes = bytesOf(file);
    // After the mark "SFRP" and the one-byte format version comes the hash.
    const std::uint64_t other = kSimulationHash ^ 0x1;
    // Flipping the lowest bit gives a hash that is sure to differ from this build's. Offset 5 is
    // four mark bytes plus one version byte; memcpy is needed because that position is not aligned
    // for a 64-bit value.
    std::memcpy(bytes.data() + 5, &other, sizeof other);
    fs::path foreign = folder / "foreign.sfr";
    std::ofstream(foreign, std::ios::binary) << bytes;

    // Drops the recording run's lines, so that the single error counted below can only come from
    // the refused replay.
    engine::Log::clear();
    EXPECT_EQ(runHeadless(replayOptions(foreign)), 2);
    std::vector<std::string> errors;
    for (const engine::LogLine& line : engine::Log::lines()) {
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(foreign.string() + ": "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(simulationHashText(other)), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(simulationHashText(kSimulationHash)), std::string::npos) << errors[0];
    // The refusal comes before any report is written.
    EXPECT_FALSE(fs::exists(folder / "replayed.json"));
}

}  // namespace
