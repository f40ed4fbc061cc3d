/*
 * Nests two guards to check that the inner one, gone at the end of its block, writes back every
 * holder the block changed, including one added with keep(). The outer guard is declared before
 * the engine, so it goes last and undoes the values this test sets.
 */
#include "tests/support/SavedStatics.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

// Whatever a test does to the holders, they read as before once its guard is gone.
TEST(SavedStatics, PutsBackWhatItFound) {
    testing_support::SavedStatics outer;
    engine::Engine engine;
    auto* player = engine.createObject("player")->addComponent<PlayerMovement>();
    PlayerMovement::Instance = player;
    BadLogic::lose = true;
    RAMMode::nameLevel = "7";
    RAMMode::CURMODEINFO.reset();
    CoinManager::coin = 20;
    int own = 3;
    {
        testing_support::SavedStatics statics;
        statics.keep(own);
        BadLogic::lose = false;
        BadLogic::ranger = 2.0f;
        RAMMode::nameLevel = "8";
        RAMMode::CURMODEINFO = MODEINFO{};
        CoinManager::coin = 500;
        PlayerMovement::Instance.reset();
        own = 4;
    }
    EXPECT_TRUE(BadLogic::lose);
    // Never set before the block, so this is the value ranger held when the test began.
    EXPECT_EQ(BadLogic::ranger, 0.8f);
    EXPECT_EQ(RAMMode::nameLevel, "7");
    EXPECT_FALSE(RAMMode::CURMODEINFO.has_value());
    EXPECT_EQ(CoinManager::coin, 20);
    EXPECT_EQ(PlayerMovement::Instance.get(), player);
    EXPECT_EQ(own, 3);
}

}  // namespace
