/*
 * Checks that CoinManager's coin balance and star total reach the store and come back from it. A
 * test changes the static value, stores it with an Up method, reopens the store and loads the
 * value again with a Get method.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/CoinManager.h"
#include "frame/StoredKeys.h"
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

// The new balance is on disk when UpCoin returns: a process killed right after it loses
// nothing.
TEST_F(CoinManagerTest, BalanceSurvivesAKillRightAfterUpCoin) {
    PlayerPrefs::SetInt(StoredKeys::COIN, 300);
    PlayerPrefs::Save();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child works on its own copy of memory, so its balance can reach the parent only through
    // the disk. SIGKILL runs no destructors or exit handlers that could still write it late.
    if (child == 0) {
        engine::Log::setEcho(false);
        CoinManager::GetCoin();
        CoinManager::coin += 50;
        CoinManager::UpCoin();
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

// The holder does not guard the balance; spenders check before paying.
TEST_F(CoinManagerTest, NegativeBalanceIsStoredAsIs) {
    CoinManager::coin = -20;
    CoinManager::UpCoin();
    installed.reopen();
    CoinManager::GetCoin();
    EXPECT_EQ(CoinManager::coin, -20);
}
