/*
 * Checks how the play options travel through the stored preferences: what the getters return for
 * absent keys, for numbers outside the choices and for values written by the setters. Tests write
 * raw integers when they need a value no choice stands for, and use the setters otherwise. They
 * share one global store, which the fixture installs anew around each test.
 */
#include "settings/PlayOptions.h"

#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "frame/StoredKeys.h"

namespace {

class PlayOptionsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::Install(nullptr); }
    void TearDown() override { engine::PlayerPrefs::Install(nullptr); }
};

TEST_F(PlayOptionsTest, AbsentKeysReadAsTheDefaults) {
    EXPECT_EQ(PlayOptions::slowMotion(), PlayOptions::SlowMotion::EveryHit);
    EXPECT_FALSE(PlayOptions::reduceMotion());
    EXPECT_FALSE(PlayOptions::colourBlindPalette());
    EXPECT_EQ(PlayOptions::uiScale(), 100);
}

// Writes past the setters, as an edited or foreign store might hold such numbers.
TEST_F(PlayOptionsTest, StoredValuesOutsideTheChoicesReadAsTheDefaults) {
    engine::PlayerPrefs::SetInt(StoredKeys::SLOWMOTION, 7);
    engine::PlayerPrefs::SetInt(StoredKeys::UISCALE, 300);
    EXPECT_EQ(PlayOptions::slowMotion(), PlayOptions::SlowMotion::EveryHit);
    EXPECT_EQ(PlayOptions::uiScale(), 100);
}

TEST_F(PlayOptionsTest, ChoicesAreStoredAndReadBack) {
    PlayOptions::setSlowMotion(PlayOptions::SlowMotion::KillsOnly);
    PlayOptions::setReduceMotion(true);
    PlayOptions::setColourBlindPalette(true);
    PlayOptions::setUiScale(150);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::SLOWMOTION), 1);
    EXPECT_EQ(PlayOptions::slowMotion(), PlayOptions::SlowMotion::KillsOnly);
    EXPECT_TRUE(PlayOptions::reduceMotion());
    EXPECT_TRUE(PlayOptions::colourBlindPalette());
    EXPECT_EQ(PlayOptions::uiScale(), 150);
    // 110 lies between real choices, yet it reads as the default 100: it is neither rounded up nor
    // ignored in favour of the earlier 150.
    PlayOptions::setUiScale(110);
    EXPECT_EQ(PlayOptions::uiScale(), 100);
}

}  // namespace
