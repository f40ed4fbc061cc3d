#pragma once
// A level picked in the main menu: the mode, the level and whether it was won before.
#include <string>

struct LevelChoice {
    std::string modeKey;
    int level = 0;
    bool replay = false;  // the level was won before
};
