// The "Fight" scene: the player and three enemies on the roster, a fresh start of the match
// flags, a frozen opening released once the zoom has settled, and a fight that the kill of
// all three wins for 60 coins.
#include "combat/HealthScript.h"
#include "content/Scenes.h"
#include "engine/render/Camera.h"
#include "fighters/PlayerMovement.h"
#include "frame/BadLogic.h"
#include "frame/CoinManager.h"
#include "modes/EnemiesManager.h"
#include "modes/GUIManager.h"
#include "presentation/CameraScript.h"
#include "presentation/SlowMotionScript.h"
#include "tests/fighters/FighterFixture.h"
#include "tests/support/InstalledStore.h"

namespace {

// Loads the "Fight" scene by name and drives one match from its opening to the win. The
// constructor registers the scenes, which must happen before loadSceneNow can find one. The test
// keeps a fixed order: load, skip the mission panel, run frames until the pause ends, then kill
// the roster. The match's objects are reached through static Instance pointers, so they are
// fetched after the load.
struct FightScene : FighterFixture {
    testing_support::InstalledStore store;
    FightScene() { registerScenes(engine); }
    engine::Camera* camera() const { return engine::Camera::findMain(engine); }
};

TEST_F(FightScene, StartsClearWithThreeEnemiesAndIsWonByKillingThem) {
    // Both flags start set, so the checks further down can pass only if the start of the match
    // clears them.
    BadLogic::win = true;
    BadLogic::lose = true;
    CoinManager::coin = 0;
    ASSERT_TRUE(engine.loadSceneNow("Fight"));
    engine.runFrames(30);
    EXPECT_EQ(engine.time().timeScale(), 0.0f) << "frozen during the opening zoom";
    SlowMotionScript* slow = SlowMotionScript::Instance.get();
    ASSERT_NE(slow, nullptr);
    ASSERT_NE(CameraScript::Instance.get(), nullptr);
    EXPECT_EQ(CameraScript::Instance->rosterEnemies.size(), 3u);
    ASSERT_NE(GUIManager::Instance.get(), nullptr);
    EXPECT_TRUE(engine.find("MissionPanel")) << "the fight waits for the mission panel's start";
    GUIManager::Instance->SkipMission();
    // The frame limit ends the loop even if the pause is never lifted, so a stuck opening cannot
    // hang the test.
    for (int frame = 0; frame < 600 && BadLogic::pause; ++frame) engine.frame();
    EXPECT_FALSE(slow->camstart) << "released by the countdown once the camera zoomed in";
    EXPECT_NEAR(camera()->orthographicSize(), slow->ortgSizeNormal, 0.5f) << "most of the way in after 4 s";
    engine.frame();
    EXPECT_EQ(engine.time().timeScale(), slow->timeScale);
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
    // Counting from the 0 set before the load, three kills for 60 coins come to 20 each.
    EXPECT_EQ(CoinManager::coin, 60);
    engine.runFrames(300);
    EXPECT_FALSE(roster->checkEnemyLive()) << "the dead enemies are gone after 4 s";
}

}  // namespace
