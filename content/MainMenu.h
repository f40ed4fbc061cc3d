#pragma once
// The main menu at build index 0, a small one until the full menu comes: the title, the level
// buttons of the first mode's first five levels with their stored state (locked ones cannot
// be pressed, won ones show their stars), and the two two-player scenes. A level button
// starts its level as the level list does; "ToLevel" is cleared as the menu start does.
namespace engine {
class Engine;
}

inline constexpr int kMenuLevelButtons = 5;

void buildMainMenu(engine::Engine& engine);
