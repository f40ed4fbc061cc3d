#pragma once
// Starting a level from the main menu (a level button or the continue button): the menu
// closes and fades out; the routine then stops the music, leaves the choice in RAMMode (mode,
// level, the next mode from the mode list, replay) with the stored game speed copied, waits
// half a real second and loads the scene mode key + "_" + level. The mode key may come from
// stored text, so the scene is checked against the registered scenes first: an unknown one
// is logged as an error and nothing happens (the menu stays as it is).
#include <string_view>

#include "modes/LevelChoice.h"

namespace engine {
class Component;
}

inline constexpr float kLevelStartFade = 0.5f;   // seconds of the menu's fade-out
inline constexpr double kLevelStartDelay = 0.5;  // real seconds before the scene loads

// Starts the level on `owner`'s routine; `who` names the caller in the error line.
// Returns whether the level is on its way.
bool startLevelFromMenu(engine::Component& owner, LevelChoice choice, std::string_view who);
