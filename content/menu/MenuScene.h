#pragma once
// The main menu scene, build index 0: the title and the menu's panels over the arena's
// backdrop, the StartManager that switches between them, the coin badge, the fade and the
// menu's music.
namespace engine {
class Engine;
}

void buildMenuScene(engine::Engine& engine);
