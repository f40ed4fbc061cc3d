/*
 * Checks how a win changes a level's stored state, first as a plain function of its inputs and
 * then through the store. A state is locked, reachable or the best star count from 1 to 3.
 */
#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "frame/LevelProgress.h"
#include "frame/StoredKeys.h"
#include "tests/support/InstalledStore.h"

using engine::PlayerPrefs;

TEST(LevelProgress, StateAfterWin) {
    struct Case {
        int stored, stars, expected;
    };
    // The larger number does not simply win: reachable is stored as 4, above the best rating, yet
    // a one-star win replaces it with 1.
    const Case cases[] = {
        {LEVEL_REACHABLE, 1, 1},  // a never-won level takes any count
        {LEVEL_REACHABLE, 3, 3},
        {1, 3, 3},               // a rating rises
        {3, 1, 3},               // and never falls
        {2, 2, 2},
        {LEVEL_LOCKED, 2, 2},
        {LEVEL_REACHABLE, 0, LEVEL_REACHABLE},  // no mission achieved: still playable, never locked
        {2, 0, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelStateAfterWin(c.stored, c.stars), c.expected) << c.stored << " won with " << c.stars;
    }
}

// absent → 4 → 1 → 3, and a later one-star win leaves 3.
TEST(LevelProgress, LevelGoesFromLockedToReachableToItsBestRating) {
    testing_support::InstalledStore installed;
    const std::string key = StoredKeys::Level("Classic", 2);
    EXPECT_EQ(PlayerPrefs::GetInt(key), LEVEL_LOCKED);
    EXPECT_TRUE(MarkLevelReachable("Classic", 2));
    EXPECT_EQ(PlayerPrefs::GetInt(key), LEVEL_REACHABLE);
    EXPECT_TRUE(RecordLevelStars("Classic", 2, 1));
    EXPECT_EQ(PlayerPrefs::GetInt(key), 1);
    EXPECT_FALSE(MarkLevelReachable("Classic", 2)) << "a won level is not reset to reachable";
    EXPECT_TRUE(RecordLevelStars("Classic", 2, 3));
    // The return value tells whether the state changed: one star does not replace three.
    EXPECT_FALSE(RecordLevelStars("Classic", 2, 1));
    EXPECT_EQ(PlayerPrefs::GetInt(key), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredKeys::Level("Classic", 3)));
}
