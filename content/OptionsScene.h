#pragma once
// "Options": the options panel on its own, with the menu's sound that it switches; its Back
// returns to the main menu.
namespace engine {
class Engine;
}

void buildOptionsScene(engine::Engine& engine);
