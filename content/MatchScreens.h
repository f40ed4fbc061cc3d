#pragma once
// The screens of a fight scene: the match controller's object with its pause panel, end
// screen, mission panel and fade, and the on-screen layer (timer, coins, countdown, banners,
// pause button, joystick layouts, the second player's controls). Every fight scene (level,
// endless, two-player) calls this once after its world is built; a level of a mode gives its
// missions, and its scene gets a MissionManager that fills both mission panels.
#include <optional>

#include "content/LevelMissions.h"

namespace engine {
class Engine;
}

struct MatchScreenSetup {
    bool endMode = false;       // the level is the last of its mode
    bool endless = false;       // the endless scene
    bool twoPlayer = false;     // a two-player match
    bool boxer = false;         // the boxer variant of the two-player match
    bool levelCaptions = false; // a level of a mode: the screens name the mode and level
    std::optional<LevelMissions> missions{};  // a level of a mode: its third mission
};

void buildMatchScreens(engine::Engine& engine, const MatchScreenSetup& setup);
