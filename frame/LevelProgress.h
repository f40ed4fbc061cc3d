#pragma once
// The state of one level under its level key: 0 (absent) locked, 4 reachable and never
// won, 1 to 3 won with that many stars. A stored 4 takes any star count; a rating only rises.
// The writers here do not save: their callers save after their whole group of writes.
#include <string_view>
#include <vector>

#include "frame/MODEINFO.h"

inline constexpr int LEVEL_LOCKED = 0;
inline constexpr int LEVEL_REACHABLE = 4;

// The state to keep after a win worth `stars`, given the stored state.
int LevelStateAfterWin(int stored, int stars);

// Makes a locked level reachable (stores 4); a reachable or won level keeps its state.
// Returns whether it wrote.
bool MarkLevelReachable(std::string_view modeKey, int level);

// Stores a win's star count when the rule above lets it replace the stored state.
// Returns whether it wrote.
bool RecordLevelStars(std::string_view modeKey, int level, int stars);

// The stars earned in levels 1 to `levels` of a mode: each level's stored value, with a
// reachable level (4) and a locked one counting 0.
int ModeStars(std::string_view modeKey, int levels);

// The stars earned over all levels of the given modes.
int TotalStars(const std::vector<MODEINFO>& modes);
