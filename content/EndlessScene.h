#pragma once
// The endless scene "EndlessMode": the split arena, the player, one enemy to start with and
// the endless manager's pool of 30 that replaces every kill, entering at spawn points in both
// halves of the arena; the match screens in their endless form (kill counter, booster cover,
// endless end screen with the best run and the revive offer).
namespace engine {
class Engine;
}

void buildEndlessScene(engine::Engine& engine);
