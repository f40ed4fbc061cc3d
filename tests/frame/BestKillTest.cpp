/*
 * Checks that RecordBestKill stores a kill count and reports a new best only when it beats the
 * stored one.
 */
#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "frame/BestKill.h"
#include "frame/StoredKeys.h"
#include "tests/support/InstalledStore.h"

using engine::PlayerPrefs;

TEST(BestKill, IsOnlyEverRaised) {
    testing_support::InstalledStore installed;
    struct Run {
        int kills;
        bool newBest;
        int stored;
    };
    // The rows share one store, so their order matters: 5 is a new best at first and only a tie
    // later.
    const Run runs[] = {{0, false, 0}, {5, true, 5}, {3, false, 5}, {5, false, 5}, {12, true, 12}, {-1, false, 12}};
    for (const Run& run : runs) {
        EXPECT_EQ(RecordBestKill(run.kills), run.newBest) << run.kills;
        EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::BESTKILL), run.stored) << run.kills;
    }
}
