#pragma once
// Registers everything the game brings to an engine: tags and layers, templates, scenes.
namespace engine {
class Engine;
}

void registerGame(engine::Engine& engine);
