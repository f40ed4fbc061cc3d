#pragma once
// What starting a level leaves in RAMMode, wherever the start comes from (the level buttons,
// the command line): the mode and level, the next mode's key, the mode's level count and
// display name, whether the level was won before (its level key holds 1 to 3); the stored
// game speed is copied as well.
#include <optional>
#include <string>
#include <string_view>

struct LevelSceneName {
    std::string modeKey;
    int level = 0;
};

// The mode and level of a scene named mode key + "_" + level number, for a mode of
// RAMMode::MODEINFOS and a level from 1 to its level count; none for any other scene.
std::optional<LevelSceneName> levelOfScene(std::string_view sceneName);
void prepareLevelStart(std::string_view modeKey, int level);
