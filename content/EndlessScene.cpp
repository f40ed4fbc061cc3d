/*
 * Assembles the endless scene: game manager, arena, player, first enemy, fight camera, endless
 * manager and finally the match screens. The order matters in two places: the fight camera needs
 * the arena's camera and the first enemy, and the endless manager takes its roster from the game
 * manager.
 */
#include "content/EndlessScene.h"

#include <string>
#include <vector>

#include "content/ArenaScenes.h"
#include "content/EnemyVariants.h"
#include "content/FightStage.h"
#include "content/MatchScreens.h"
#include "content/PooledEnemies.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "modes/EndlessModeManager.h"
#include "modes/EnemiesManager.h"

namespace {

constexpr int kPoolSize = 30;
constexpr int kPlayerHealth = 30;
// Hip height -7.5 is 2.5 above the default arena's floor at -10.
constexpr engine::Vec2 kPlayerHip{0.0f, -7.5f};
constexpr engine::Vec2 kFirstEnemyHip{12.0f, -7.5f};
// Three below the split line and three above it, along both walls and the middle.
const std::vector<engine::Vec2> kSpawnHips{{-12.0f, -7.5f}, {12.0f, -7.5f}, {0.0f, -7.5f},
                                           {-12.0f, 7.5f},  {12.0f, 7.5f},  {0.0f, 7.5f}};
// Drawn uniformly: a normal enemy comes twice as often as a weak or a strong one.
const std::vector<std::string> kPoolVariants{"weak", "normal", "normal", "strong"};

}  // namespace

void buildEndlessScene(engine::Engine& engine) {
    engine::GameObject* manager = addGameManager(engine);
    buildFightArena(engine);
    FighterSettings player = playerFighter();
    player.health = kPlayerHealth;
    buildFighter(engine, player, kPlayerHip);
    // enemyVariant returns null for an unknown name, so this dereference relies on "normal"
    // staying in the variant table.
    FighterSettings first = inEnemySlot(enemyFighter(*enemyVariant("normal")), 0);
    first.endlessMode = true;
    engine::GameObject* firstEnemy = buildFighter(engine, first, kFirstEnemyHip);
    // The camera is handed the first enemy alone, as the pooled ones are set up further down.
    addFightCamera(engine, LevelCamera{}, {engine::Ref<engine::GameObject>(firstEnemy)});

    engine::GameObject* holder = engine.createObject("EndlessModeManager");
    auto* run = holder->addComponent<EndlessModeManager>();
    run->enemiesMan = manager->getComponent<EnemiesManager>();
    run->enemies = pooledEnemyTemplates(kPoolVariants, 1, true);
    run->maxEnemy = kPoolSize;
    // The spawn points are made from the holder, so it has to exist by now.
    run->posSpawn = spawnPoints(*holder, "SpawnPoint", kSpawnHips);

    MatchScreenSetup setup;
    setup.endless = true;
    buildMatchScreens(engine, setup);
}
