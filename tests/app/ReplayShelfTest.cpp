// The replays list's side of the session: the rows read from a fixture folder of replays
// (the date, scene, outcome, length and kept mark each file holds; a damaged file is listed
// unreadable), keeping and unkeeping move the file, the kept one outlives the newest-twenty
// rule, and choosing a row opens the viewer on that file once the frame is over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameSession.h"
#include "app/ReplayFile.h"
#include "app/ReplayFolder.h"
#include "app/SimulationHash.h"
#include "frame/ReplayWatch.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Encodes a replay with just a header and an ending; the rest of `Replay` stays at its defaults.
// `at` must be in the form "2027-01-02 10:00:00", because its first ten characters become the
// header's date. The current simulation hash is used so that the file counts as one of this
// build's.
void writeReplay(const fs::path& path, const std::string& scene, const std::string& at, ReplayEnding::Outcome outcome,
                 std::uint32_t frames, double dt) {
    Replay r;
    r.header.simulationHash = kSimulationHash;
    r.header.name = path.filename().string();
    r.header.scene = scene;
    r.header.date = at.substr(0, 10);
    r.header.recordedAt = at;
    r.header.dt = dt;
    r.ending.outcome = outcome;
    r.ending.frames = frames;
    std::vector<std::uint8_t> bytes = encodeReplay(r);
    // Also makes the kept/ folder for a path inside it, and does nothing if the folder is there
    // already.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

class ReplayShelfTest : public ::testing::Test {
protected:
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    // Must be declared after `folder`: members are initialised in declaration order, and this one
    // reads it.
    fs::path replaysDir = folder / "data/replays";

    // Four files whose numbers give their age, 000004 being the newest. One lies in kept/, one has
    // a dt of zero, and the newest holds text that is no replay, so it has no recorded date to be
    // sorted by.
    void SetUp() override {
        writeReplay(replaysDir / "000003-Classic_2.sfr", "Classic_2", "2027-01-02 10:00:00", ReplayEnding::Outcome::Lose,
                    1800, 1.0 / 60.0);
        writeReplay(replaysDir / "kept/000002-Endless.sfr", "Endless", "2027-01-01 09:30:00", ReplayEnding::Outcome::Win,
                    600, 1.0 / 60.0);
        writeReplay(replaysDir / "000001-Classic_1.sfr", "Classic_1", "2026-12-31 23:59:59", ReplayEnding::Outcome::Win,
                    3000, 0.0);
        std::ofstream(replaysDir / "000004-Classic_3.sfr") << "not a replay";
    }

    // Opens a session without naming a scene, on the data folder that SetUp filled. The checks use
    // EXPECT because the function returns the session.
    std::unique_ptr<GameSession> menu() {
        Options o;
        o.headless = true;
        o.renderer = "null";
        o.frames = 10;
        o.date = engine::LocalDate{2027, 1, 1};
        o.dataDir = (folder / "data").string();
        auto session = std::make_unique<GameSession>(o, true, nullptr);
        EXPECT_TRUE(session->ok());
        return session;
    }
};

TEST_F(ReplayShelfTest, RowsCarryWhatEachFileHoldsNewestFirst) {
    auto session = menu();
    // The shelf is reached through the engine's service lookup by its interface, as the tests
    // below do too.
    ReplayWatch* shelf = session->engine().service<ReplayWatch>();
    ASSERT_NE(shelf, nullptr);
    std::vector<ReplayRow> rows = shelf->replayRows();
    // Must stop the test on a mismatch, since the loop below uses the row index on the four
    // expected entries.
    ASSERT_EQ(rows.size(), 4u);
    struct Expected {
        const char* name;
        bool readable;
        const char* scene;
        const char* at;
        ReplayRow::Outcome outcome;
        double seconds;
        bool kept;
    };
    // Seconds are frames times dt: 1800 / 60 = 30 and 600 / 60 = 10. The last file's dt is 0, and
    // its 3000 frames are expected to count at 60 a second, giving 50.
    const Expected expected[] = {
        {"000004-Classic_3.sfr", false, "", "", ReplayRow::Outcome::None, 0.0, false},
        {"000003-Classic_2.sfr", true, "Classic_2", "2027-01-02 10:00:00", ReplayRow::Outcome::Lose, 30.0, false},
        {"000002-Endless.sfr", true, "Endless", "2027-01-01 09:30:00", ReplayRow::Outcome::Win, 10.0, true},
        {"000001-Classic_1.sfr", true, "Classic_1", "2026-12-31 23:59:59", ReplayRow::Outcome::Win, 50.0, false},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_EQ(rows[i].readable, expected[i].readable);
        EXPECT_EQ(rows[i].scene, expected[i].scene);
        EXPECT_EQ(rows[i].recordedAt, expected[i].at);
        EXPECT_EQ(rows[i].outcome, expected[i].outcome);
        // A dt of 1/60 is not exact in binary, so the product is compared with a small tolerance.
        EXPECT_NEAR(rows[i].seconds, expected[i].seconds, 1e-9);
        EXPECT_EQ(rows[i].kept, expected[i].kept);
    }
}

TEST_F(ReplayShelfTest, KeepingMovesTheFileAndItOutlivesTheNewestTwenty) {
    auto session = menu();
    ReplayWatch* shelf = session->engine().service<ReplayWatch>();
    ASSERT_NE(shelf, nullptr);
    // keepReplay takes a bare file name and finds the file in either folder. Checking both places
    // each time shows a move and not a copy.
    ASSERT_TRUE(shelf->keepReplay("000001-Classic_1.sfr", true));
    EXPECT_TRUE(fs::is_regular_file(replaysDir / "kept/000001-Classic_1.sfr"));
    EXPECT_FALSE(fs::exists(replaysDir / "000001-Classic_1.sfr"));
    ASSERT_TRUE(shelf->keepReplay("000002-Endless.sfr", false));
    EXPECT_TRUE(fs::is_regular_file(replaysDir / "000002-Endless.sfr"));
    EXPECT_FALSE(fs::exists(replaysDir / "kept/000002-Endless.sfr"));
    EXPECT_FALSE(shelf->keepReplay("000099-None.sfr", true));
    // Seen from kept/, this path leads to a replay that exists; a name with a folder part is
    // refused all the same.
    EXPECT_FALSE(shelf->keepReplay("../000003-Classic_2.sfr", true));

    // Twenty newer ones: the unkept older ones go, the kept one stays.
    for (int n = 10; n < 30; ++n) {
        writeReplay(replaysDir / ("0000" + std::to_string(n) + "-Classic_1.sfr"), "Classic_1", "2027-01-03 00:00:00",
                    ReplayEnding::Outcome::Win, 60, 1.0 / 60.0);
    }
    // Before this there are 23 unkept files, the twenty new ones and 000002 to 000004. Those three
    // go, and the kept 000001 comes on top of the limit, which makes 21 rows with it last.
    replays::prune(replaysDir);
    std::vector<ReplayRow> rows = shelf->replayRows();
    ASSERT_EQ(rows.size(), replays::kKeptNewest + 1);
    EXPECT_EQ(rows.back().name, "000001-Classic_1.sfr");
    EXPECT_TRUE(rows.back().kept);
}

TEST_F(ReplayShelfTest, ChoosingARowAsksForTheViewerOnItsFile) {
    auto session = menu();
    ReplayWatch* shelf = session->engine().service<ReplayWatch>();
    ASSERT_NE(shelf, nullptr);
    // An unknown name is refused at once and leaves no request behind, even after a frame has run.
    EXPECT_FALSE(shelf->watchReplay("000099-None.sfr"));
    session->frame();
    EXPECT_TRUE(session->watchAsked().empty());
    ASSERT_TRUE(shelf->watchReplay("000002-Endless.sfr"));
    EXPECT_TRUE(session->watchAsked().empty());  // once the frame is over
    session->frame();
    // The request was made by name alone; the path handed over is the one inside kept/, where the
    // file lies.
    EXPECT_EQ(session->watchAsked(), replaysDir / "kept/000002-Endless.sfr");
}

}  // namespace
