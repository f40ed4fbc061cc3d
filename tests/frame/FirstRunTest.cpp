#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "frame/BadLogic.h"
#include "frame/CoinManager.h"
#include "frame/FirstRun.h"
#include "frame/StoredKeys.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"
#include "tests/support/SavedStatics.h"

using engine::PlayerPrefs;
namespace K = StoredKeys;

// A fresh install: 300 coins, 10 of each booster, music and sound on, vibration off,
// speed 1.0, "Classic" unlocked with only its level 1 playable, today's date, all saved.
TEST(FirstRun, FreshInstallGetsTheFirstRunValuesSaved) {
    testing_support::InstalledStore installed;
    EXPECT_TRUE(WriteFirstRunValues(31, 12));
    installed.reopen();
    struct Expected {
        std::string_view key;
        int value;
    };
    const Expected ints[] = {
        {K::FirstTimePlayGame, 1}, {K::Classic1, 4},         {K::COIN, 300},          {K::MUSIC, 1},
        {K::SOUND, 1},             {K::VIBRATION, 0},        {K::BOOSTER_HEALTH, 10}, {K::BOOSTER_STRENGH, 10},
        {K::BOOSTER_KILL, 10},     {K::DAYLATE, 31},         {K::MONTHLATE, 12},      {K::DAYCOUNT, 1},
        {K::Classicunlocked, 1},
    };
    for (const auto& e : ints) {
        EXPECT_TRUE(PlayerPrefs::HasKey(e.key)) << e.key;
        EXPECT_EQ(PlayerPrefs::GetInt(e.key), e.value) << e.key;
    }
    EXPECT_EQ(PlayerPrefs::GetFloat(K::GAMESPEED), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::Level(K::Classic, 2)), 0) << "only level 1 is playable";
    EXPECT_EQ(PlayerPrefs::GetString(K::MODE_CONTINUE), "");
    EXPECT_EQ(installed.store().entries().size(), std::size(ints) + 1);
}

TEST(FirstRun, LaterStartsWriteNothing) {
    testing_support::InstalledStore installed;
    WriteFirstRunValues(1, 1);
    PlayerPrefs::SetInt(K::COIN, 20);
    PlayerPrefs::SetInt(K::MUSIC, 0);
    PlayerPrefs::Save();
    installed.reopen();
    EXPECT_FALSE(WriteFirstRunValues(2, 2));
    EXPECT_FALSE(installed.store().hasUnsavedWrites());
    EXPECT_EQ(PlayerPrefs::GetInt(K::COIN), 20);
    EXPECT_EQ(PlayerPrefs::GetInt(K::MUSIC), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(K::DAYLATE), 1);
}

// Only an integer 1 marks the first run as done.
TEST(FirstRun, MarkerThatDoesNotReadOneRunsItAgain) {
    testing_support::InstalledStore installed;
    PlayerPrefs::SetFloat(K::FirstTimePlayGame, 1.0f);
    PlayerPrefs::SetInt(K::COIN, 7);
    EXPECT_TRUE(WriteFirstRunValues(5, 6));
    EXPECT_EQ(PlayerPrefs::GetInt(K::FirstTimePlayGame), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(K::COIN), 300);
}

// Every start of play: a fresh store gets the first-run values and plays at their speed; a
// store from earlier runs keeps its values and plays at the speed it holds. Either way the
// balance in memory is the stored one.
struct PrepareCase {
    const char* name;
    bool earlierRun;
    float storedSpeed;  // written by the earlier run
    float speed;
    int coins;
};

class PrepareStoredSettingsCase : public ::testing::TestWithParam<PrepareCase> {
protected:
    void TearDown() override { BadLogic::speedVelocity = 0.0f; }
};

TEST_P(PrepareStoredSettingsCase, WritesTheFirstRunOnceAndCopiesTheStoredSpeed) {
    const PrepareCase& c = GetParam();
    testing_support::SavedStatics statics;
    testing_support::InstalledStore installed;
    if (c.earlierRun) {
        WriteFirstRunValues(1, 1);
        PlayerPrefs::SetFloat(K::GAMESPEED, c.storedSpeed);
        PlayerPrefs::SetInt(K::COIN, 20);
        PlayerPrefs::Save();
        installed.reopen();
    }
    BadLogic::speedVelocity = 0.0f;
    PrepareStoredSettings({2026, 12, 23});
    EXPECT_EQ(BadLogic::speedVelocity, c.speed);
    EXPECT_EQ(CoinManager::coin, c.coins) << "the balance in memory is the stored one";
    installed.reopen();
    EXPECT_EQ(PlayerPrefs::GetInt(K::FirstTimePlayGame), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat(K::GAMESPEED), c.speed);
    EXPECT_EQ(PlayerPrefs::GetInt(K::COIN), c.coins);
    EXPECT_EQ(PlayerPrefs::GetInt(K::DAYLATE), c.earlierRun ? 1 : 23);
}

INSTANTIATE_TEST_SUITE_P(Starts, PrepareStoredSettingsCase,
                         ::testing::Values(PrepareCase{"FreshInstall", false, 0.0f, 1.0f, 300},
                                           PrepareCase{"SpeedChosenEarlier", true, 1.5f, 1.5f, 20},
                                           PrepareCase{"SpeedSetToZero", true, 0.0f, 0.0f, 20}),
                         testing_support::CaseName{});
