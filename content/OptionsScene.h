#pragma once
// "Options": the options panel on its own, with the audio controller it drives; its Back
// returns to the main menu.
namespace engine {
class Engine;
}

void buildOptionsScene(engine::Engine& engine);
