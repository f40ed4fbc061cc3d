// The "Fight" scene: the player and three enemies on the roster, a fresh start of the match
// flags, and a fight that the kill of all three wins for 60 coins.
#include "combat/HealthScript.h"
#include "content/Scenes.h"
#include "fighters/PlayerMovement.h"
#include "frame/BadLogic.h"
#include "frame/CoinManager.h"
#include "modes/EnemiesManager.h"
#include "tests/fighters/FighterFixture.h"
#include "tests/support/InstalledStore.h"

namespace {

struct FightScene : FighterFixture {
    testing_support::InstalledStore store;
    FightScene() { registerScenes(engine); }
};

TEST_F(FightScene, StartsClearWithThreeEnemiesAndIsWonByKillingThem) {
    BadLogic::win = true;
    BadLogic::lose = true;
    CoinManager::coin = 0;
    ASSERT_TRUE(engine.loadSceneNow("Fight"));
    engine.runFrames(30);
    EXPECT_FALSE(BadLogic::win) << "the flags of the previous fight are cleared";
    EXPECT_FALSE(BadLogic::lose);
    EnemiesManager* roster = EnemiesManager::Instance.get();
    ASSERT_NE(roster, nullptr);
    ASSERT_EQ(roster->enemies.size(), 3u);
    EXPECT_EQ(roster->numTotalEnemy, 3);
    ASSERT_NE(PlayerMovement::Instance.get(), nullptr);
    for (const auto& enemy : roster->enemies) EXPECT_FALSE(enemy->getComponent<HealthScript>()->deathed);

    roster->deleteAllEnemy();
    EXPECT_TRUE(BadLogic::win);
    EXPECT_EQ(CoinManager::coin, 60);
    engine.runFrames(300);
    EXPECT_FALSE(roster->checkEnemyLive()) << "the dead enemies are gone after 4 s";
}

}  // namespace
