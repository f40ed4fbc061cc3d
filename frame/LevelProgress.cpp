/*
 * Turns a fight's result into one stored integer per level and sums those integers into star
 * counts. Both writers read the stored value first and write only on a change, so a false return
 * means there is nothing new to save.
 */
#include "frame/LevelProgress.h"

#include "engine/platform/PlayerPrefs.h"
#include "frame/StoredKeys.h"

using engine::PlayerPrefs;

// A win that achieved no mission leaves the level as it was: storing 0 would lock a level
// the player has just won.
int LevelStateAfterWin(int stored, int stars) {
    if (stars <= 0) return stored;
    // 4 is tested apart because it is numerically above any rating: stored 4 with 2 stars becomes
    // 2, while stored 3 with 2 stars stays 3.
    return (stored == LEVEL_REACHABLE || stored < stars) ? stars : stored;
}

bool MarkLevelReachable(std::string_view modeKey, int level) {
    std::string key = StoredKeys::Level(modeKey, level);
    if (PlayerPrefs::GetInt(key) != LEVEL_LOCKED) return false;
    PlayerPrefs::SetInt(key, LEVEL_REACHABLE);
    return true;
}

int ModeStars(std::string_view modeKey, int levels) {
    int total = 0;
    for (int level = 1; level <= levels; ++level) {
        int stored = PlayerPrefs::GetInt(StoredKeys::Level(modeKey, level));
        // Levels holding 3, 4 and 0 add up to 3.
        if (stored != LEVEL_REACHABLE) total += stored;
    }
    return total;
}

int TotalStars(const std::vector<MODEINFO>& modes) {
    int total = 0;
    for (const MODEINFO& mode : modes) total += ModeStars(mode.keyMode, mode.maxLevel);
    return total;
}

bool RecordLevelStars(std::string_view modeKey, int level, int stars) {
    std::string key = StoredKeys::Level(modeKey, level);
    int stored = PlayerPrefs::GetInt(key);
    int next = LevelStateAfterWin(stored, stars);
    if (next == stored) return false;
    PlayerPrefs::SetInt(key, next);
    return true;
}
