#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>
#include <string>

#include "economy/MissionManager.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/CoinManager.h"
#include "frame/StoredKeys.h"
#include "modes/GUIManager.h"
#include "services/FacebookManager.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"
#include "tests/support/SavedStatics.h"

using engine::PlayerPrefs;

namespace {

class CoinManagerTest : public ::testing::Test {
protected:
    testing_support::SavedStatics statics;
    testing_support::InstalledStore installed;
};

}  // namespace

// The new balance is in the file once the store's writer has caught up, as going to the
// background or quitting waits for: a process killed right after loses nothing.
TEST_F(CoinManagerTest, BalanceSurvivesAKillOnceTheSavesAreWritten) {
    PlayerPrefs::SetInt(StoredKeys::COIN, 300);
    PlayerPrefs::Save();
    installed.close();  // no writer thread runs when the process forks
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::Log::setEcho(false);
        engine::KeyValueStore own(installed.folder());
        PlayerPrefs::Install(&own);
        CoinManager::GetCoin();
        CoinManager::AddCoin(50);
        PlayerPrefs::Flush();
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    installed.reopen();
    CoinManager::GetCoin();
    EXPECT_EQ(CoinManager::coin, 350);
}

TEST_F(CoinManagerTest, StarTotalIsStoredAndLoaded) {
    CoinManager::GetToltalStar();
    EXPECT_EQ(CoinManager::totalStar, 0);
    CoinManager::totalStar = 17;
    CoinManager::UpTotalStar();
    // Cleared so that the 17 read below can only come from the store.
    CoinManager::totalStar = 0;
    installed.reopen();
    CoinManager::GetToltalStar();
    EXPECT_EQ(CoinManager::totalStar, 17);
}

// The holder does not guard a balance read as negative; spenders check before paying.
TEST_F(CoinManagerTest, NegativeBalanceIsStoredAsIs) {
    CoinManager::coin = -20;
    CoinManager::UpCoin();
    installed.reopen();
    CoinManager::GetCoin();
    EXPECT_EQ(CoinManager::coin, -20);
}

namespace {

constexpr int kTop = std::numeric_limits<int>::max();

enum class Change { Add, Spend };

struct CoinCase {
    const char* name;
    int balance;
    Change change;
    int amount;
    int balanceAfter;  // in memory and as stored
    bool spent;        // what SpendCoin answers; ignored for Add
    const char* warning;  // a fragment of the warning line, or null for none
};

class CoinChanges : public CoinManagerTest, public ::testing::WithParamInterface<CoinCase> {};

}  // namespace

// Every payment and purchase goes through AddCoin or SpendCoin: the balance stops at the top
// of int instead of wrapping, spending never goes below zero or pays out, and what is refused
// or dropped says so in one warning line.
TEST_P(CoinChanges, StoreTheSafeBalance) {
    const CoinCase& c = GetParam();
    testing_support::QuietLog quiet;
    engine::Log::clear();
    PlayerPrefs::SetInt(StoredKeys::COIN, c.balance);
    PlayerPrefs::Save();
    CoinManager::GetCoin();
    if (c.change == Change::Add) {
        CoinManager::AddCoin(c.amount);
    } else {
        EXPECT_EQ(CoinManager::SpendCoin(c.amount), c.spent);
    }
    EXPECT_EQ(CoinManager::coin, c.balanceAfter);
    installed.reopen();
    CoinManager::coin = 0;
    CoinManager::GetCoin();
    EXPECT_EQ(CoinManager::coin, c.balanceAfter) << "stored balance";
    int warnings = 0;
    for (const engine::LogLine& line : engine::Log::lines()) warnings += line.level == engine::LogLevel::Warning;
    EXPECT_EQ(warnings, c.warning ? 1 : 0);
    if (c.warning) {
        EXPECT_TRUE(engine::Log::contains(c.warning)) << c.warning;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CoinManager, CoinChanges,
    ::testing::Values(
        CoinCase{"AKillPaysAnOrdinaryBalance", 300, Change::Add, 30, 330, false, nullptr},
        CoinCase{"AKillNearTheTopStopsThere", kTop - 5, Change::Add, 10, kTop, false, "5 of 10 coins dropped"},
        CoinCase{"AReplayStarPayAtTheTopIsDropped", kTop, Change::Add, 3 * MissionManager::kReplayCoinsPerStar,
                 kTop, false, "30 of 30 coins dropped"},
        CoinCase{"ARewardThatJustFits", kTop - FacebookManager::kReward, Change::Add, FacebookManager::kReward, kTop,
                 false, nullptr},
        CoinCase{"ALastLevelPayOneOverTheTop", kTop - GUIManager::kLastLevelCoins + 1, Change::Add,
                 GUIManager::kLastLevelCoins, kTop, false, "1 of 50 coins dropped"},
        CoinCase{"AHugeRewardOnAHugeBalance", kTop / 2 + 1, Change::Add, kTop / 2 + 1, kTop, false, "coins dropped"},
        CoinCase{"APaymentOfZeroChangesNothing", 120, Change::Add, 0, 120, false, nullptr},
        CoinCase{"ANegativePaymentIsRefused", 120, Change::Add, -50, 120, false, "payment of -50 refused"},
        CoinCase{"ANegativePaymentCannotWrapDown", std::numeric_limits<int>::min() + 1, Change::Add, -5,
                 std::numeric_limits<int>::min() + 1, false, "refused"},
        CoinCase{"APaymentRaisesANegativeBalance", -20, Change::Add, 50, 30, false, nullptr},
        CoinCase{"SpendingTakesThePrice", 300, Change::Spend, 150, 150, true, nullptr},
        CoinCase{"SpendingTheWholeBalance", 200, Change::Spend, 200, 0, true, nullptr},
        CoinCase{"SpendingAtTheTop", kTop, Change::Spend, 300, kTop - 300, true, nullptr},
        CoinCase{"SpendingMoreThanTheBalanceIsRefused", 149, Change::Spend, 150, 149, false, nullptr},
        CoinCase{"SpendingFromANegativeBalanceIsRefused", -20, Change::Spend, 1, -20, false, nullptr},
        CoinCase{"ANegativePriceIsRefused", 100, Change::Spend, -kTop, 100, false, "price of -2147483647 refused"},
        CoinCase{"ANegativePriceCannotPayOut", kTop, Change::Spend, -1, kTop, false, "refused"}),
    testing_support::CaseName{});
