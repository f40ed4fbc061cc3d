// The desktop's own leaderboard: each board keeps the best score posted to it, in the device
// store, so the bests are still there after the game restarts.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/OfflineLeaderboard.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"

namespace {

using engine::OfflineLeaderboard;

// The posts go to one board in the order listed, and best is what that board must still hold once
// the store has been reopened.
struct BestCase {
    const char* name;
    std::vector<std::int64_t> posts;
    std::int64_t best;
};

struct KeepsTheBest : ::testing::TestWithParam<BestCase> {
    testing_support::QuietLog quiet;
    testing_support::InstalledStore store;
};

// The service lives only inside the inner block, so it is gone before the store reopens. The
// static storedBest then has nothing but the stored data to answer from.
TEST_P(KeepsTheBest, AcrossARestart) {
    const BestCase& c = GetParam();
    {
        OfflineLeaderboard service;
        for (std::int64_t value : c.posts) {
            bool answered = false;
            // The flag is checked right after the call, so the answer must come before reportScore
            // returns. It must also be true for a post that does not become the best, such as the
            // 3 after 12.
            service.reportScore(value, "stars", [&](bool success) { answered = success; });
            EXPECT_TRUE(answered) << value;
        }
    }
    store.reopen();
    EXPECT_EQ(OfflineLeaderboard::storedBest("stars"), c.best);
    // A board with no post reads as no value, not as 0, which the AFirstZeroIsKept row shows to be
    // a real score.
    EXPECT_EQ(OfflineLeaderboard::storedBest("kills"), std::nullopt);
}

// The comparison must be by number: as text, "12" sorts before "3" and the higher post would lose.
// The negative row gives -2 after -5, so a missing best must not be treated as 0.
INSTANTIATE_TEST_SUITE_P(
    OfflineLeaderboard, KeepsTheBest,
    ::testing::Values(BestCase{"OnePost", {12}, 12}, BestCase{"ALowerPostKeepsTheHigher", {12, 3}, 12},
                      BestCase{"AHigherPostReplaces", {3, 12}, 12}, BestCase{"AFirstZeroIsKept", {0}, 0},
                      BestCase{"NegativeThenHigher", {-5, -2}, -2},
                      BestCase{"The64BitRange", {std::numeric_limits<std::int64_t>::max()},
                               std::numeric_limits<std::int64_t>::max()}),
    testing_support::CaseName{});

struct Offline : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::InstalledStore store;
    OfflineLeaderboard service;
};

TEST_F(Offline, TheLocalPlayerIsSignedInOnceAsked) {
    EXPECT_FALSE(service.isAuthenticated());
    bool answered = false;
    service.authenticate([&](bool success) { answered = success; });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(service.isAuthenticated());
}

TEST_F(Offline, EachBoardKeepsItsOwnBestAndTheListNamesThem) {
    // An empty callback is passed here, so a post must work when the caller wants no answer.
    service.reportScore(4, "stars", {});
    service.reportScore(30, "kills", {});
    service.reportScore(2, "stars", {});
    using Boards = std::vector<std::pair<std::string, std::int64_t>>;
    // The list comes back ordered by board name, since stars was posted first yet stands second.
    // The later 2 leaves its 4 in place.
    EXPECT_EQ(OfflineLeaderboard::storedBests(), (Boards{{"kills", 30}, {"stars", 4}}));
}

TEST_F(Offline, ABoardWithoutAnIdIsRefused) {
    // Starting from true means that only a callback that really ran with false can pass the check
    // below.
    bool answered = true;
    service.reportScore(4, "", [&](bool success) { answered = success; });
    EXPECT_FALSE(answered);
    EXPECT_TRUE(OfflineLeaderboard::storedBests().empty());
    EXPECT_TRUE(engine::Log::contains("without an id"));
}

// A damaged stored value reads as no score, and the next post replaces it.
TEST_F(Offline, AStoredTextThatIsNoNumberCountsAsNoScore) {
    engine::PlayerPrefs::SetString(std::string(OfflineLeaderboard::kKeyPrefix) + "stars", "12abc");
    EXPECT_EQ(OfflineLeaderboard::storedBest("stars"), std::nullopt);
    // The post of 1 is lower than 12, so it would be turned down if the leading digits of the
    // damaged text had been read as a score.
    service.reportScore(1, "stars", {});
    EXPECT_EQ(OfflineLeaderboard::storedBest("stars"), 1);
}

TEST_F(Offline, TheScreenIsWhatTheGameHandsIt) {
    service.showLeaderboardUI();
    EXPECT_TRUE(engine::Log::contains("no leaderboard screen"));
    int opened = 0;
    // Until this hook is set, a request to show the board only logs a line; afterwards it runs the
    // hook once per request.
    service.openScreen = [&] { ++opened; };
    service.showLeaderboardUI();
    EXPECT_EQ(opened, 1);
}

}  // namespace
