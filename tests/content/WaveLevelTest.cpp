// A shipped wave level as the game builds it from its file: the roster asks the wave spawner
// for more, the file's count of wave enemies waits at the file's spawns, the first one is
// brought in by the kill of the last placed enemy, and the report's `waves` counts them.
#include <gtest/gtest.h>

#include <vector>

#include "app/GameSession.h"
#include "app/RunReport.h"
#include "combat/HealthScript.h"
#include "content/LevelFile.h"
#include "engine/core/GameObject.h"
#include "frame/BadLogic.h"
#include "frame/Vocabulary.h"
#include "modes/EnemiesManager.h"
#include "modes/GUIManager.h"
#include "modes/VikingSpawnEnemy.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(WaveLevel, AWaveLevelBringsItsWavesAfterThePlacedEnemies) {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder data;
    const char* scene = "Dojo_5";
    std::string error;
    auto file = loadLevelFile(scene, error);
    ASSERT_TRUE(file) << error;
    ASSERT_GT(file->waves.count, 0) << scene << " is a wave level";
    const int total = file->waves.count;
    const std::size_t placedCount = file->enemies.size();
    const std::size_t spawns = file->waves.spawns.empty() ? placedCount : file->waves.spawns.size();
    Options options;
    options.dataDir = data.path().string();
    options.scene = scene;
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    engine::Engine& e = session.engine();
    session.frame();
    ASSERT_TRUE(VikingSpawnEnemy::Instance_);
    VikingSpawnEnemy& waves = *VikingSpawnEnemy::Instance_.get();
    EXPECT_TRUE(EnemiesManager::Instance->SpawnSmooth);
    EXPECT_EQ(waves.maxEnemy, total);
    EXPECT_EQ(waves.posSpawn.size(), spawns);
    EXPECT_EQ(buildReport(e, 1)["waves"], (nlohmann::json{{"brought", 0}, {"total", total}}));

    auto standing = [&] {
        std::vector<HealthScript*> out;
        for (engine::GameObject* o : e.findGameObjectsWithTag(tags::Enemy)) {
            auto* health = o->getComponent<HealthScript>();
            if (health && !health->deathed) out.push_back(health);
        }
        return out;
    };
    GUIManager::Instance->SkipMission();  // the mission panel's start
    for (int i = 0; i < 60 * 10 && BadLogic::pause; ++i) session.frame();
    ASSERT_FALSE(BadLogic::pause);
    ASSERT_EQ(standing().size(), placedCount);
    for (HealthScript* placed : standing()) placed->death();
    EXPECT_FALSE(BadLogic::win);
    EXPECT_EQ(waves.count, 1);
    EXPECT_EQ(standing().size(), 1u);
    EXPECT_EQ(buildReport(e, 1)["waves"], (nlohmann::json{{"brought", 1}, {"total", total}}));
}

}  // namespace
