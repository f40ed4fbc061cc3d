/*
 * Hands out pooled enemies one per _GetEnemy call, and once count has reached maxEnemy the next
 * call wins the level. awake builds the pool and blocks spawning; start begins the timer that
 * lifts the block.
 */
#include "modes/VikingSpawnEnemy.h"

#include "frame/BadLogic.h"
#include "modes/EnemyPool.h"

void VikingSpawnEnemy::awake() {
    blocked = true;
    count = 0;
    if (!Instance_) Instance_ = this;
    transEnemy = enemy_pool::build(engine(), enemies, maxEnemy, false);
    // Without a pool the level has no waves: the kill that empties the roster wins.
    if (transEnemy.empty()) maxEnemy = 0;
    numberEnemyTime = 1;
}

void VikingSpawnEnemy::start() { startCoroutine(delayUnblock()); }

engine::Routine VikingSpawnEnemy::delayUnblock() {
    co_await engine::WaitForSecondsRealtime{kUnblockDelay};
    blocked = false;
}

bool VikingSpawnEnemy::_GetEnemy(engine::Vec3 pos) {
    // A blocked call leaves count alone, so it uses up no enemy.
    if (blocked) return false;
    // With three pooled enemies and maxEnemy 3, the first three unblocked calls take slots 0 to 2
    // and return false; the fourth reaches the win.
    if (count < maxEnemy) {
        if (count < static_cast<int>(transEnemy.size())) {
            enemy_pool::bringIn(transEnemy[static_cast<std::size_t>(count)], positionSpwan(pos), numberEnemyTime);
        }
        ++count;
        return false;
    }
    if (BadLogic::lose) return false;
    BadLogic::win = true;
    return true;
}

engine::Vec3 VikingSpawnEnemy::positionSpwan(engine::Vec3 posPlayer) {
    return enemy_pool::farthest(posSpawn, posPlayer, indexMax);
}

int VikingSpawnEnemy::randomIndex(int max) { return enemy_pool::drawIndex(engine(), max); }
