#pragma once
// The scene list: build index 0 is the main menu; the rest follow in a fixed order.
namespace engine {
class Engine;
}

void registerScenes(engine::Engine& engine);
