/*
 * Feeds an endless run from a prebuilt pool, one enemy per kill. A death event starts
 * delayNextEnemy(), which waits, reads the player's position and calls _GetEnemy() to bring in the
 * next slot. `count` is both the index of that slot and the score, so it must move by one per
 * request. When the slots run out, endBeatenRun() closes the run as a win.
 */
#include "modes/EndlessModeManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/BadLogic.h"
#include "frame/MatchEvents.h"
#include "modes/EnemyPool.h"
#include "modes/GUIScreenSpace.h"
#include "presentation/CameraScript.h"

void EndlessModeManager::awake() {
    blocked = true;
    MatchEvents::subscribe<match::FighterDied>(engine(), *this, Reaction::Roster, [this](const match::FighterDied& died) {
        // Each death starts its own wait, so two kills in quick succession bring in two enemies.
        if (!died.isPlayer && died.endless) startCoroutine(delayNextEnemy());
    });
}

// The next enemy comes far from where the camera's player is.
engine::Routine EndlessModeManager::delayNextEnemy() {
    // Real time, so slow motion or a stopped time scale does not stretch the wait.
    co_await engine::WaitForSecondsRealtime{kNextEnemyDelay};
    engine::Vec3 player;
    if (CameraScript* camera = CameraScript::Instance.get()) {
        if (engine::GameObject* target = camera->player.get()) player = target->transform().position();
    }
    _GetEnemy(player);
}

void EndlessModeManager::start() {
    count = 0;
    if (!Instance_) Instance_ = this;
    transEnemy = enemy_pool::build(engine(), enemies, maxEnemy, true);
    numberEnemyTime = 1;
    startCoroutine(delayUnblock());
}

engine::Routine EndlessModeManager::delayUnblock() {
    co_await engine::WaitForSecondsRealtime{kUnblockDelay};
    blocked = false;
}

void EndlessModeManager::_GetEnemy(engine::Vec3 pos) {
    // A request made while blocked is dropped, not queued: no enemy comes and the count stays.
    if (blocked) return;
    // With a pool of 3, kills one to three use slots 0 to 2, and the fourth finds count at 3 and
    // ends the run with 4. An empty pool ends it at the first kill.
    if (count >= static_cast<int>(transEnemy.size())) {
        endBeatenRun();
        return;
    }
    const engine::Ref<engine::GameObject>& next = transEnemy[static_cast<std::size_t>(count)];
    if (!enemy_pool::bringIn(next, positionSpwan(pos), numberEnemyTime)) {
        engine::Log::warning("Endless run: the pooled enemy " + std::to_string(count + 1) +
                             " no longer exists; the kill counts but no enemy comes.");
    }
    // Counted even when the slot was empty; otherwise later requests would stay stuck on that
    // slot.
    ++count;
    if (GUIScreenSpace* screen = GUIScreenSpace::Instance.get()) screen->setTextTime(count);
}

engine::Vec3 EndlessModeManager::positionSpwan(engine::Vec3 posPlayer) {
    return enemy_pool::farthest(posSpawn, posPlayer, indexMax);
}

int EndlessModeManager::randomIndex(int max) { return enemy_pool::drawIndex(engine(), max); }

// The whole pool is beaten. A player who has already lost keeps the loss and its end screen.
// The kill that got here brought no enemy in, so it is counted here.
void EndlessModeManager::endBeatenRun() {
    // beaten_ keeps further waits that finish after the end from counting or publishing the win
    // again.
    if (beaten_ || BadLogic::lose) return;
    beaten_ = true;
    ++count;
    if (GUIScreenSpace* screen = GUIScreenSpace::Instance.get()) screen->setTextTime(count);
    engine::Log::info("Endless run: all " + std::to_string(transEnemy.size()) +
                      " enemies of the pool are beaten; the run ends with " + std::to_string(count) + " kills.");
    // Set before publishing, so that listeners to FightWon already find the win recorded.
    BadLogic::win = true;
    MatchEvents::publish(engine(), match::FightWon{});
}
