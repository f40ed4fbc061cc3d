#include "tests/fighters/FighterFixture.h"

#include "combat/HealthScript.h"
#include "content/ArenaScenes.h"
#include "fighters/PlayerMovement.h"
#include "frame/BadLogic.h"

namespace {

// The player's input component is where the missions, the health booster and the continue
// button reach the player's health.
TEST_F(FighterFixture, PlayerInputReachesThePlayersHealth) {
    buildArena(engine);
    engine::GameObject* root = spawn(playerFighter(), {-5.0f, -7.5f});
    engine.runFrames(2);
    PlayerMovement* player = PlayerMovement::Instance.get();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(&player->gameObject(), root);
    HealthScript* health = root->getComponent<HealthScript>();
    health->changeHealth(health->health / 2);
    EXPECT_EQ(player->perHealthLeft(), health->perHealthLeft());
    EXPECT_LT(player->perHealthLeft(), 100);
    player->resetDameHealth();
    EXPECT_EQ(health->dame, 0);
    EXPECT_EQ(player->perHealthLeft(), 100);

    health->changeHealth(health->health);
    engine.runFrames(10);
    ASSERT_TRUE(health->deathed);
    player->revivePlayer();
    engine.runFrames(31);  // the revival begins after half a second of real time
    EXPECT_TRUE(health->inRevive);
    EXPECT_EQ(health->dame, 0);
    BadLogic::lose = false;
}

}  // namespace
