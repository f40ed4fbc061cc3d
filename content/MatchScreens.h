#pragma once
// The screens of a fight scene: the match controller's object with its pause panel, end
// screen, mission panel and fade, and the on-screen layer (timer, coins, countdown, banners,
// pause button, joystick layouts, the second player's controls). Every fight scene (level,
// endless, two-player) calls this once after its world is built; a level of a mode gives its
// missions, and its scene gets a MissionManager that fills both mission panels.
#include "content/MatchScreenSetup.h"

namespace engine {
class Engine;
}

void buildMatchScreens(engine::Engine& engine, const MatchScreenSetup& setup);
