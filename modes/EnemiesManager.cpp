#include "modes/EnemiesManager.h"

#include "combat/HealthScript.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/BadLogic.h"
#include "frame/CoinManager.h"
#include "frame/Vocabulary.h"

using engine::GameObject;

namespace {
std::vector<engine::Ref<GameObject>> taggedEnemies(const engine::Engine& engine) {
    std::vector<engine::Ref<GameObject>> found;
    for (GameObject* o : engine.findGameObjectsWithTag(tags::Enemy)) found.emplace_back(o);
    return found;
}
}  // namespace

// The match controller's EndlessMode and TwoPlayerSolo flags are copied here once the
// controller exists; until then both stay false (a level fight).
void EnemiesManager::awake() {
    enemies = taggedEnemies(engine());
    coinTemp = 0;
}

void EnemiesManager::onEnable() { Instance = this; }

void EnemiesManager::start() { numTotalEnemy = static_cast<int>(enemies.size()); }

void EnemiesManager::removeEnemy_(engine::Vec3 pos) {
    if (endlessMode) return;
    --numTotalEnemy;
    if (numTotalEnemy < 1) {
        // A wave scene asks the wave spawner for the next enemy here, once that spawner exists.
        if (!SpawnSmooth && !BadLogic::lose) {
            BadLogic::win = true;
            startCoroutine(delayOnWin());
        }
    }
    payKill(pos);
}

// The kill that wins is paid too. The floating coin text at `pos` and the coin label come
// with the effects and the in-match screen.
void EnemiesManager::payKill(engine::Vec3 pos) {
    (void)pos;
    if (coinTemp <= 20) coinTemp += 10;
    CoinManager::coin += coinTemp;
    CoinManager::UpCoin();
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

// The pause button, the banner ("WIN!", the mode's completion, or the two-player winner) and
// the end screen belong to the in-match screen and the match controller; until they exist
// the routine only keeps the pause between the win and the hand-over.
engine::Routine EnemiesManager::delayOnWin() {
    co_await engine::WaitForSecondsRealtime{5.0};
}
