/*
 * Supplies the two pieces that fight scenes share: the manager object with the enemy roster, and
 * the fight camera, made by adding slow motion and framing to the camera already in the scene.
 */
#include "content/FightStage.h"

#include "engine/core/Engine.h"
#include "economy/Wallet.h"
#include "engine/core/GameObject.h"
#include "modes/EnemiesManager.h"
#include "presentation/CameraScript.h"
#include "presentation/SlowMotionScript.h"

engine::GameObject* addGameManager(engine::Engine& engine) {
    // Kills, missions and the last level pay into the scene's wallet.
    Wallet::of(engine);
    engine::GameObject* manager = engine.createObject("GameManager");
    manager->addComponent<EnemiesManager>();
    return manager;
}

CameraScript* addFightCamera(engine::Engine& engine, const LevelCamera& values,
                             std::vector<engine::Ref<engine::GameObject>> enemies, const ArenaSize& arena) {
    engine::GameObject* main = engine.findWithTag("MainCamera");
    // Without a tagged camera nothing is added, and the caller gets null.
    if (!main) return nullptr;
    auto* slow = main->addComponent<SlowMotionScript>();
    slow->ortgSizeNormal = values.ortgSizeNormal;
    slow->ortgSizeMin = values.ortgSizeMin;
    slow->ortgSizeMax = values.ortgSizeMax;
    slow->timeScale = values.timeScale;
    slow->smooth = values.smooth;
    slow->speedZoomOut = values.speedZoomOut;
    slow->lookedPlayer = values.lookedPlayer;
    slow->stopcam = values.stopcam;
    auto* camera = main->addComponent<CameraScript>();
    camera->rosterEnemies = std::move(enemies);
    // `arena` should be the size the scene was built with; if left out, the default 18 by 10 half
    // extents are framed, whatever the real walls are.
    camera->arena = arenaBox(arena);
    return camera;
}
