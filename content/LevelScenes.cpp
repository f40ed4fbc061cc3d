#include "content/LevelScenes.h"

#include <algorithm>
#include <vector>

#include "content/ArenaScenes.h"
#include "content/EnemyVariants.h"
#include "content/FightStage.h"
#include "content/HeldWeapon.h"
#include "content/JsonFields.h"
#include "content/LevelFault.h"
#include "content/LevelFile.h"
#include "content/LevelStart.h"
#include "content/MatchScreens.h"
#include "content/ModeList.h"
#include "content/PooledEnemies.h"
#include "content/SpikeStrip.h"
#include "content/WeaponTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "frame/RAMMode.h"
#include "frame/Vocabulary.h"
#include "modes/EnemiesManager.h"
#include "modes/VikingSpawnEnemy.h"

namespace {
constexpr std::string_view kLevelFolder = "levels";

void fault(const std::string& line) {
    engine::Log::error(line);
    LevelFault::report(line);
}

// On a fault MODEINFOS is left as it was, and registration goes on with whatever it holds.
void loadModes() {
    std::string error;
    auto modes = loadModeList(error);
    if (!modes) {
        fault(error);
        return;
    }
    RAMMode::CreateClould(*modes);
}

// A name's text before its last '_' and the level number after it (-1 when that is no number).
std::pair<std::string_view, long> nameAndNumber(std::string_view name) {
    std::size_t cut = name.rfind('_');
    if (cut == std::string_view::npos || cut + 1 == name.size()) return {name, -1};
    std::string_view digits = name.substr(cut + 1);
    if (digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return {name, -1};
    }
    return {name.substr(0, cut), std::stol(std::string(digits))};
}

// Level files in play order: Classic_2 comes before Classic_10.
std::vector<std::string> inPlayOrder(std::vector<std::string> names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return nameAndNumber(a) < nameAndNumber(b); });
    return names;
}

// Every level of every mode has its file. The first mode found short is one fault line naming
// the mode list, the mode's "maxLevel" and the first level file it lacks.
void checkModeLevels(engine::Engine& engine) {
    for (const MODEINFO& info : RAMMode::MODEINFOS) {
        for (int level = 1; level <= info.maxLevel; ++level) {
            std::string scene = sceneNames::level(info.keyMode, level);
            if (engine.scenes().find(scene)) continue;
            std::string field = JsonFields::path(JsonFields::path("modes", static_cast<std::size_t>(info.indexMode)),
                                                 "maxLevel");
            fault((engine::Resources::root() / (std::string(kModeListResource) + ".json")).string() + ": \"" + field +
                  "\": is " + std::to_string(info.maxLevel) + ", but the level file " + levelResourceName(scene) +
                  ".json is missing");
            return;
        }
    }
}

std::vector<engine::Ref<engine::GameObject>> addEnemies(engine::Engine& engine, const LevelFile& level) {
    std::vector<engine::Ref<engine::GameObject>> roots;
    for (std::size_t slot = 0; slot < level.enemies.size(); ++slot) {
        const EnemyVariant* variant = enemyVariant(level.enemies[slot].variant);
        if (!variant) continue;  // the file was checked against the same list
        // The slot is the enemy's index in the file, so a skipped entry leaves a gap and does not
        // renumber those after it.
        FighterSettings settings = inEnemySlot(enemyFighter(*variant), static_cast<int>(slot));
        engine::GameObject* enemy = buildFighter(engine, settings, level.enemies[slot].position);
        if (!level.enemies[slot].weapon.empty()) putInHand(engine, *enemy, level.enemies[slot].weapon);
        roots.emplace_back(enemy);
    }
    return roots;
}

// A wave level: the roster asks the wave spawner for more once the placed enemies are gone.
// The waves enter at their own spawns, or where the placed enemies started.
void addWaves(engine::Engine& engine, engine::GameObject& manager, const LevelFile& level) {
    manager.getComponent<EnemiesManager>()->SpawnSmooth = true;
    std::vector<engine::Vec2> hips = level.waves.spawns;
    if (hips.empty()) {
        for (const LevelEnemy& enemy : level.enemies) hips.push_back(enemy.position);
    }
    engine::GameObject* holder = engine.createObject("WaveSpawner");
    auto* waves = holder->addComponent<VikingSpawnEnemy>();
    waves->enemies = pooledEnemyTemplates(level.waves.variants, static_cast<int>(level.enemies.size()), false);
    waves->maxEnemy = level.waves.count;
    waves->posSpawn = spawnPoints(*holder, "WaveSpawn", hips);
}

void addWeapons(engine::Engine& engine, const LevelFile& level) {
    for (const LevelWeapon& weapon : level.weapons) makeWeapon(engine, weapon.templateName, weapon.position, weapon.angle);
}
}  // namespace

void registerLevelScenes(engine::Engine& engine) {
    loadModes();
    std::string modeList(kModeListResource);
    for (const std::string& resource : inPlayOrder(engine::Resources::list(kLevelFolder, ".json"))) {
        if (resource == modeList) continue;
        std::string scene = resource.substr(kLevelFolder.size() + 1);
        if (engine.scenes().find(scene)) continue;
        engine.scenes().add(scene, [scene](engine::Engine& e) { buildLevelScene(e, scene); });
    }
    checkModeLevels(engine);
}

void buildLevelScene(engine::Engine& engine, std::string_view sceneName) {
    std::string error;
    auto level = loadLevelFile(sceneName, error);
    if (!level) {
        fault(error + "; back to the main menu");
        engine.loadScene(sceneNames::MainMenuIndex);
        return;
    }
    engine::GameObject* manager = addGameManager(engine);
    buildFightArena(engine, level->arena);
    for (const LevelSpikes& spikes : level->spikes) buildSpikeStrip(engine, spikes);
    FighterSettings player = playerFighter();
    player.health = level->playerHealth;
    buildFighter(engine, player, level->playerPosition);
    addFightCamera(engine, level->camera, addEnemies(engine, *level), level->arena);
    if (level->waves.count > 0) addWaves(engine, *manager, *level);
    addWeapons(engine, *level);
    MatchScreenSetup setup;
    setup.endMode = level->endMode;
    setup.levelCaptions = true;
    // Only a level of a mode is rated: the missions store under the current mode and level.
    if (levelOfScene(sceneName)) setup.missions = level->missions;
    buildMatchScreens(engine, setup);
}
