// The leaderboard from the main menu, headless and by clicks: the title's leaderboard button
// opens the menu's leaderboard screen through the desktop's offline service, which shows the
// stored numbers the menu posted; the report lists each board's best; the rate and ranking
// buttons reach the publisher SDK.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "frame/StoredKeys.h"
#include "services/GPGSIds.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

// Each test plays the game headless at least twice over one temporary folder, and the store in
// that folder carries state from run to run. SetUp makes the first run and then edits the store. A
// test writes its click script with input(), runs again with the same options and checks the
// report file, or the in-process log. AddressOption, further down, starts no game and only checks
// how the command line is parsed.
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
        // Named only after the first run, so that run gets no scripted clicks. The file does not
        // exist yet, so a test calls input() before its own run.
        options.inputFile = (folder.path() / "input.json").string();
        // Opened on the same folder as options.dataDir and only once the first run has returned,
        // so the edits land on top of what that run stored.
        engine::KeyValueStore store(folder.path());
        store.setInt(StoredKeys::TOTALSTAR, 14);
        store.setInt(StoredKeys::BESTKILL, 23);
        ASSERT_TRUE(store.save());
    }
    // The temporary stream closes at the end of the statement, so the script is completely written
    // before a run reads it. A second call replaces the earlier script.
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
    // Frame 70 lies past the opening fade, and the daily panel is closed before the button under
    // test is clicked. With 120 frames in the run, 45 remain after the last click for the screen
    // to open.
    input(R"([{"frame": 70, "click": "btnCloseDaily"}, {"frame": 75, "click": "btnLeaderboard"}])");
    ASSERT_EQ(runHeadless(options), 0);
    json r = report();
    EXPECT_TRUE(has(r["panels"], "GUILeaderboard")) << r["panels"];
    EXPECT_EQ(r["texts"]["txtStarsBest"], "14");
    EXPECT_EQ(r["texts"]["txtKillsBest"], "23");
    EXPECT_EQ(r["texts"]["txtPlayer"], (json::array({"You", "You"})));
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(r["leaderboard"], (json{{std::string(GPGSIds::leaderboard_best_kiler), 23},
                                      {std::string(GPGSIds::leaderboard_hight_star), 14}}));
    EXPECT_EQ(r["log"], json::array()) << r["log"];
}

TEST_F(LeaderboardRun, BackClosesItAndTheSdkButtonsAreReached) {
    // The ranking button is clicked while the leaderboard is open, the rating button only after it
    // has closed.
    input(R"([{"frame": 70, "click": "btnCloseDaily"}, {"frame": 75, "click": "btnLeaderboard"},
              {"frame": 80, "click": "btnRank"}, {"frame": 85, "click": "btnBackLeaderboard"},
              {"frame": 90, "click": "btnRate"}])");
    ASSERT_EQ(runHeadless(options), 0);
    json r = report();
    EXPECT_FALSE(has(r["panels"], "GUILeaderboard")) << r["panels"];
    // The run happens in this process, so its log can still be searched afterwards. The report's
    // own log stays empty despite these lines, so it does not list everything logged.
    EXPECT_TRUE(engine::Log::contains("游戏排行榜"));
    EXPECT_TRUE(engine::Log::contains("游戏评价"));
    EXPECT_EQ(r["log"], json::array()) << r["log"];
}

// The Back key closes the leaderboard, not the title under it.
TEST_F(LeaderboardRun, TheBackKeyClosesIt) {
    input(R"([{"frame": 70, "click": "btnCloseDaily"}, {"frame": 75, "click": "btnLeaderboard"},
              {"frame": 80, "key": "Escape"}])");
    ASSERT_EQ(runHeadless(options), 0);
    json r = report();
    // An empty list shows that the leaderboard closed and also that the same key press opened no
    // other panel.
    EXPECT_EQ(r["panels"], json::array()) << r["panels"];
}

// Offline at start (an address the check cannot ask) posts nothing: the bests stay those of
// the first run, from before the player's progress.
TEST_F(LeaderboardRun, OfflineAtStartPostsNothing) {
    {
        engine::KeyValueStore store(folder.path());
        store.setString(StoredKeys::CHECK_ADDRESS, "https://example.org/");
        ASSERT_TRUE(store.save());
    }
    input("[]");
    ASSERT_EQ(runHeadless(options), 0);
    json r = report();
    // SetUp stored 14 and 23 after the first run had posted, so zeros here mean this run posted
    // neither.
    EXPECT_EQ(r["leaderboard"], (json{{std::string(GPGSIds::leaderboard_best_kiler), 0},
                                      {std::string(GPGSIds::leaderboard_hight_star), 0}}));
    ASSERT_EQ(r["log"].size(), 1u) << r["log"];
    EXPECT_NE(r["log"][0]["text"].get<std::string>().find("'https://example.org/' cannot be used"),
              std::string::npos);

    // Clearing the address on the command line makes the check count as online again.
    options.checkAddress = "";
    ASSERT_EQ(runHeadless(options), 0);
    // Read again because the earlier value is a copy of the previous run's report.
    r = report();
    EXPECT_EQ(r["store"]["CHECK_ADDRESS"], "");
    EXPECT_EQ(r["leaderboard"][std::string(GPGSIds::leaderboard_hight_star)], 14);
}

struct AddressOptionCase {
    const char* name;
    const char* value;
    bool accepted;
};

struct AddressOption : ::testing::TestWithParam<AddressOptionCase> {};

TEST_P(AddressOption, TakesPlainHttpOrNothing) {
    testing_support::QuietLog quiet;
    // The strings own the characters that argv points into, so args must be complete before the
    // pointers are taken and stay unchanged until parsing ends.
    std::vector<std::string> args = {"splitfall", "--check-address", GetParam().value};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    Options options;
    int code = parseOptions(static_cast<int>(argv.size()), argv.data(), options);
    if (GetParam().accepted) {
        // Here -1 means the options were taken, while a refusal gives a positive code.
        EXPECT_EQ(code, -1);
        EXPECT_EQ(options.checkAddress, std::optional<std::string>(GetParam().value));
    } else {
        EXPECT_GT(code, 0);
        EXPECT_TRUE(engine::Log::contains("--check-address"));
        EXPECT_FALSE(options.checkAddress) << "a refused address is not stored";
    }
}

// Port 8080 passes, while 0 and 99999 fall outside 1 to 65535. Case names must be unique, as they
// become part of the test names.
INSTANTIATE_TEST_SUITE_P(LeaderboardRun, AddressOption,
                         ::testing::Values(AddressOptionCase{"Http", "http://example.org:8080/ping", true},
                                           AddressOptionCase{"Empty", "", true},
                                           AddressOptionCase{"Https", "https://example.org/", false},
                                           AddressOptionCase{"NoHost", "http://", false},
                                           AddressOptionCase{"EmptyBrackets", "http://[]/", false},
                                           AddressOptionCase{"BlankInHost", "http://exa mple.org/", false},
                                           AddressOptionCase{"PortZero", "http://example.org:0/", false},
                                           AddressOptionCase{"PortAboveTheRange", "http://example.org:99999/", false},
                                           AddressOptionCase{"UserAndPassword", "http://u:p@127.0.0.1/", false}),
                         testing_support::CaseName{});

}  // namespace
