#pragma once
// The enemy roster of a fight scene: every active "Enemy" fighter present at creation. Each
// kill (a level enemy's death on the match channel) counts it down and pays a reward that
// grows with the kills (10, 20, then 30 coins); the kill that empties it wins the fight,
// unless the player has already lost, and tells the win on the channel. Wave scenes
// (SpawnSmooth) ask the wave spawner for more enemies instead of winning.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

class HealthScript;

class EnemiesManager : public engine::Component {
public:
    static inline engine::Ref<EnemiesManager> Instance;

    std::vector<engine::Ref<engine::GameObject>> enemies;  // the roster, read by the fight camera
    int numTotalEnemy = 0;  // still to be killed; below zero in a wave scene once the roster is gone
    bool endlessMode = false;  // copied from the scene's kind of match: kills count for nothing here
    bool SpawnSmooth = false;  // a wave scene
    int coinTemp = 0;          // the reward of the latest kill
    engine::Ref<HealthScript> hp;  // the health component last looked at
    std::vector<engine::Ref<engine::GameObject>> emiesFindNew;  // the latest scan, see findeEnemies

    void awake() override;
    void onEnable() override;
    void start() override;

    // A fighter that is not the player died at `pos`: count it, maybe win, pay the reward.
    void removeEnemy_(engine::Vec3 pos);
    // The fight has been won.
    bool killAllEnemy() const;
    // Kills every enemy still standing, each through its own death.
    void deleteAllEnemy();
    // Scans the scene for active "Enemy" objects into emiesFindNew.
    void findeEnemies();
    // True when the roster is empty or its first entry is dead; false when that entry is
    // gone or alive. Looks at the first entry only.
    bool checkEnemyLive();
    // Tells the win on the match channel: the banner goes up, and after the win's wait the
    // match controller shows the end screen.
    engine::Routine delayOnWin();

private:
    void askForWave();
    void payKill(engine::Vec3 pos);
};
