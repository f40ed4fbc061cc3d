#pragma once
// The wave spawner of a wave level: a pool of `maxEnemy` hidden enemies made at creation.
// Once the level's placed enemies are gone, the roster asks it on every kill for the next
// one, which enters at the spawn point farthest from the player; the kill of the last one
// wins the level, unless the player has already lost, and the roster then tells the win.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

class VikingSpawnEnemy : public engine::Component {
public:
    static constexpr double kUnblockDelay = 1.0;  // real seconds from the start until enemies come

    static inline engine::Ref<VikingSpawnEnemy> Instance_;
    std::vector<engine::Template> enemies;  // what the waves are drawn from
    int maxEnemy = 0;                       // wave enemies the level has
    std::vector<engine::Ref<engine::GameObject>> transEnemy;  // each pooled enemy's "CenterPoint"
    int count = 0;            // wave enemies brought in
    int numberEnemyTime = 0;  // wave enemies brought in at a time
    std::vector<engine::Ref<engine::GameObject>> posSpawn;
    bool blocked = false;
    int indexMax = 0;  // the spawn point chosen last

    void awake() override;
    void start() override;

    // Brings in the next wave enemy far from `pos`, or wins once every one has come: true
    // when this call won the level, so the caller starts the win's routine.
    bool _GetEnemy(engine::Vec3 pos);
    engine::Vec3 positionSpwan(engine::Vec3 posPlayer);
    int randomIndex(int max);

private:
    engine::Routine delayUnblock();
};
