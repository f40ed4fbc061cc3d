#pragma once
// The hit and death effects and the floating texts of every fight scene: their looks, their
// pools and the players the combat code calls.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// Adds the "Effects" object with the five effect players and the two floating-text pools.
engine::GameObject* addEffectPlayers(engine::Engine& engine);
