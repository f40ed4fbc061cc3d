/*
 * Joins a mode key with fixed words and decimal numbers; "Classic" gives "Classicunlocked",
 * "Classic1" and, for slot B, "Classic1MissionB".
 */
#include "frame/StoredKeys.h"

namespace StoredKeys {

std::string ModeUnlocked(std::string_view modeKey) { return std::string(modeKey) + "unlocked"; }

std::string Level(std::string_view modeKey, int level) { return std::string(modeKey) + std::to_string(level); }

std::string Mission(std::string_view modeKey, int level, MissionSlot slot) {
    // Same order as MissionSlot, whose value is the index.
    static constexpr const char* kSuffixes[] = {"MissionA", "MissionB", "MissionC"};
    return Level(modeKey, level) + kSuffixes[static_cast<int>(slot)];
}

}  // namespace StoredKeys
