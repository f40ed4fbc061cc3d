#pragma once
// "Fight": the player against three enemies in the arena, with the enemy roster and a
// starter standing in for the match controller.
namespace engine {
class Engine;
}

void buildFightScene(engine::Engine& engine);
