#pragma once
// The endless run's enemies: a pool of `maxEnemy` enemies made and hidden before the first
// frame, brought in one per kill (1 real second after an endless enemy's death on the match
// channel) at the spawn point farthest from the camera's player. `count`, the enemies brought in, is the run's
// kill count and shows on the fight's counter. A kill after the whole pool has been brought
// in ends the run as beaten, told on the match channel as a win: the win banner, and after
// the win's wait the endless end screen with the kills and the best, without the revive offer
// (no enemy is left to come).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

class EnemiesManager;

class EndlessModeManager : public engine::Component {
public:
    static constexpr double kUnblockDelay = 1.0;  // real seconds from the start until enemies come
    static constexpr double kNextEnemyDelay = 1.0;  // real seconds from a kill to the next enemy

    static inline engine::Ref<EndlessModeManager> Instance_;
    engine::Ref<EnemiesManager> enemiesMan;  // the scene's roster; the run does not use it
    std::vector<engine::Template> enemies;   // what the pool is drawn from
    int maxEnemy = 0;                        // the pool's size: enemies one run can bring in
    std::vector<engine::Ref<engine::GameObject>> transEnemy;  // each pooled enemy's "CenterPoint"
    int count = 0;            // enemies brought in: the run's kills
    int numberEnemyTime = 0;  // enemies brought in per kill
    std::vector<engine::Ref<engine::GameObject>> posSpawn;
    bool blocked = false;
    int indexMax = 0;  // the spawn point chosen last

    void awake() override;
    void start() override;

    // Brings in the next pooled enemy at the spawn point farthest from `pos`.
    void _GetEnemy(engine::Vec3 pos);
    engine::Vec3 positionSpwan(engine::Vec3 posPlayer);
    int randomIndex(int max);

private:
    engine::Routine delayUnblock();
    engine::Routine delayNextEnemy();
    void endBeatenRun();

    bool beaten_ = false;
};
