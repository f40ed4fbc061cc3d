#pragma once
// What every fight scene shares: the "GameManager" object with the enemy roster (the match
// controller and its screens join it when buildMatchScreens runs), and the fight camera with
// the scene's slow-motion and zoom values framing the player and the given enemies.
#include <vector>

#include "content/LevelFile.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class CameraScript;

engine::GameObject* addGameManager(engine::Engine& engine);
// The camera's CameraScript, framing the fight inside `arena`; null when the scene has no main
// camera.
CameraScript* addFightCamera(engine::Engine& engine, const LevelCamera& values,
                             std::vector<engine::Ref<engine::GameObject>> enemies, const ArenaSize& arena = {});
