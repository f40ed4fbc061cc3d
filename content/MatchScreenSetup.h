#pragma once
// What a fight scene asks of its screens: which kind of match it is and, for a level of a
// mode, its third mission. buildMatchScreens takes it and hands it to each screen's builder.
#include <optional>

#include "content/LevelMissions.h"

struct MatchScreenSetup {
    bool endMode = false;       // the level is the last of its mode
    bool endless = false;       // the endless scene
    bool twoPlayer = false;     // a two-player match
    bool boxer = false;         // the boxer variant of the two-player match
    bool levelCaptions = false; // a level of a mode: the screens name the mode and level
    std::optional<LevelMissions> missions{};  // a level of a mode: its third mission
};
