#include "modes/EnemiesManager.h"

#include <string>

#include "combat/HealthScript.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/BadLogic.h"
#include "frame/MatchEvents.h"
#include "frame/MatchKind.h"
#include "frame/RAMMode.h"
#include "frame/SceneRefs.h"
#include "fighters/PlayerMovement.h"
#include "frame/Vocabulary.h"
#include "modes/GUIScreenSpace.h"
#include "modes/VikingSpawnEnemy.h"
#include "presentation/FloatingTextPool.h"

using engine::GameObject;

namespace {
std::vector<engine::Ref<GameObject>> taggedEnemies(const engine::Engine& engine) {
    std::vector<engine::Ref<GameObject>> found;
    for (GameObject* o : engine.findGameObjectsWithTag(tags::Enemy)) found.emplace_back(o);
    return found;
}
}  // namespace

// At creation the match controller may not have registered yet, so it is found by type;
// without one the fight is a level fight.
void EnemiesManager::awake() {
    enemies = taggedEnemies(engine());
    coinTemp = 0;
    if (const MatchKind* match = MatchKind::of(engine())) endlessMode = match->EndlessMode;
    MatchEvents::subscribe<match::FighterDied>(engine(), *this, Reaction::Roster, [this](const match::FighterDied& died) {
        if (!died.isPlayer && !died.endless) removeEnemy_(died.position);
    });
}

void EnemiesManager::onEnable() { Instance = this; }

void EnemiesManager::start() { numTotalEnemy = static_cast<int>(enemies.size()); }

void EnemiesManager::removeEnemy_(engine::Vec3 pos) {
    if (endlessMode) return;
    --numTotalEnemy;
    if (numTotalEnemy < 1) {
        if (SpawnSmooth) {
            askForWave();
        } else if (!BadLogic::lose) {
            BadLogic::win = true;
            startCoroutine(delayOnWin());
        }
    }
    payKill(pos);
}

// The next wave enemy enters far from the player's fighter (the origin without one); once
// the last one is beaten the spawner has won the level and the roster tells the win.
void EnemiesManager::askForWave() {
    VikingSpawnEnemy* waves = VikingSpawnEnemy::Instance_.get();
    if (!waves) return;
    engine::Vec3 player;
    if (PlayerMovement* fighter = PlayerMovement::Instance.get()) player = fighter->transform().position();
    if (waves->_GetEnemy(player)) startCoroutine(delayOnWin());
}

// The kill that wins is paid too (the wallet takes it off the channel; the fight screen's
// coin label follows the wallet); the amount floats up at the place of death.
void EnemiesManager::payKill(engine::Vec3 pos) {
    if (coinTemp <= 20) coinTemp += 10;
    MatchEvents::publish(engine(), match::CoinsEarned{coinTemp});
    if (TextCoinManager* coins = TextCoinManager::Instance.get()) coins->playEffect(pos, std::to_string(coinTemp));
}

bool EnemiesManager::killAllEnemy() const { return BadLogic::win; }

void EnemiesManager::deleteAllEnemy() {
    findeEnemies();
    for (const auto& enemy : emiesFindNew) {
        GameObject* o = enemy.get();
        if (!o) continue;
        hp = o->getComponent<HealthScript>();
        if (HealthScript* health = hp.get(); health && !health->deathed) health->death();
    }
}

void EnemiesManager::findeEnemies() { emiesFindNew = taggedEnemies(engine()); }

bool EnemiesManager::checkEnemyLive() {
    if (enemies.empty()) return true;
    GameObject* first = enemies.front().get();
    if (!first) return false;
    hp = first->getComponent<HealthScript>();
    HealthScript* health = hp.get();
    return health && health->deathed;
}

engine::Routine EnemiesManager::delayOnWin() {
    MatchEvents::publish(engine(), match::FightWon{});
    co_return;
}
