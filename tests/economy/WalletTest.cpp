// The wallet: earnings off the channel and purchases change the balance safely, each change
// is saved once and told to the displays, and a balance saved by the wallet survives a kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>
#include <string>
#include <vector>

#include "economy/FacebookManager.h"
#include "economy/MissionManager.h"
#include "economy/Wallet.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/CoinManager.h"
#include "frame/MatchEvents.h"
#include "frame/StoredKeys.h"
#include "modes/GUIManager.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"
#include "tests/support/SavedStatics.h"

using engine::PlayerPrefs;

namespace {

constexpr int kTop = std::numeric_limits<int>::max();

struct Display : engine::Component {};

struct WalletFixture : ::testing::Test {
    testing_support::SavedStatics statics;
    testing_support::QuietLog quiet;
    testing_support::InstalledStore installed;
    engine::Engine engine;

    // The stored balance `balance`, loaded as a scene start loads it.
    Wallet& walletWith(int balance) {
        PlayerPrefs::SetInt(StoredKeys::COIN, balance);
        PlayerPrefs::Save();
        CoinManager::GetCoin();
        return *Wallet::of(engine);
    }
    void earn(int amount) { MatchEvents::publish(engine, match::CoinsEarned{amount}); }
    static int warnings() {
        int count = 0;
        for (const engine::LogLine& line : engine::Log::lines()) count += line.level == engine::LogLevel::Warning;
        return count;
    }
};

enum class Change { Earn, Spend };

struct CoinCase {
    const char* name;
    int balance;
    Change change;
    int amount;
    int balanceAfter;     // in memory and as stored
    bool spent;           // what spend answers; ignored for an earning
    const char* warning;  // a fragment of the warning line, or null for none
};
void PrintTo(const CoinCase& c, std::ostream* out) { *out << c.name; }

struct WalletChanges : WalletFixture, ::testing::WithParamInterface<CoinCase> {};

}  // namespace

// The balance stops at the top of int instead of wrapping, spending never goes below zero or
// pays out, and what is refused or dropped says so in one warning line. What changed is on
// disk (the store reopened drops what was not saved); what did not change is not saved.
TEST_P(WalletChanges, StoreTheSafeBalance) {
    const CoinCase& c = GetParam();
    Wallet& wallet = walletWith(c.balance);
    PlayerPrefs::SetInt("unsaved", 1);  // tells whether the change saved
    engine::Log::clear();
    if (c.change == Change::Earn) {
        earn(c.amount);
    } else {
        EXPECT_EQ(wallet.spend(c.amount), c.spent);
    }
    EXPECT_EQ(CoinManager::coin, c.balanceAfter);
    EXPECT_EQ(Wallet::balance(), c.balanceAfter);
    EXPECT_EQ(installed.store().hasUnsavedWrites(), c.balanceAfter == c.balance) << "saved only on a change";
    EXPECT_EQ(warnings(), c.warning ? 1 : 0);
    if (c.warning) {
        EXPECT_TRUE(engine::Log::contains(c.warning)) << c.warning;
    }
    installed.reopen();
    CoinManager::GetCoin();
    EXPECT_EQ(CoinManager::coin, c.balanceAfter) << "stored balance";
}

INSTANTIATE_TEST_SUITE_P(
    Wallet, WalletChanges,
    ::testing::Values(
        CoinCase{"AKillPaysAnOrdinaryBalance", 300, Change::Earn, 30, 330, false, nullptr},
        CoinCase{"AKillNearTheTopStopsThere", kTop - 5, Change::Earn, 10, kTop, false, "5 of 10 coins dropped"},
        CoinCase{"AReplayStarPayAtTheTopIsDropped", kTop, Change::Earn, 3 * MissionManager::kReplayCoinsPerStar,
                 kTop, false, "30 of 30 coins dropped"},
        CoinCase{"ARewardThatJustFits", kTop - FacebookManager::kReward, Change::Earn, FacebookManager::kReward, kTop,
                 false, nullptr},
        CoinCase{"ALastLevelPayOneOverTheTop", kTop - GUIManager::kLastLevelCoins + 1, Change::Earn,
                 GUIManager::kLastLevelCoins, kTop, false, "1 of 50 coins dropped"},
        CoinCase{"AHugeRewardOnAHugeBalance", kTop / 2 + 1, Change::Earn, kTop / 2 + 1, kTop, false, "coins dropped"},
        CoinCase{"APaymentOfZeroChangesNothing", 120, Change::Earn, 0, 120, false, nullptr},
        CoinCase{"ANegativePaymentIsRefused", 120, Change::Earn, -50, 120, false, "payment of -50 refused"},
        CoinCase{"ANegativePaymentCannotWrapDown", std::numeric_limits<int>::min() + 1, Change::Earn, -5,
                 std::numeric_limits<int>::min() + 1, false, "refused"},
        CoinCase{"APaymentRaisesANegativeBalance", -20, Change::Earn, 50, 30, false, nullptr},
        CoinCase{"SpendingTakesThePrice", 300, Change::Spend, 150, 150, true, nullptr},
        CoinCase{"SpendingTheWholeBalance", 200, Change::Spend, 200, 0, true, nullptr},
        CoinCase{"SpendingAtTheTop", kTop, Change::Spend, 300, kTop - 300, true, nullptr},
        CoinCase{"SpendingMoreThanTheBalanceIsRefused", 149, Change::Spend, 150, 149, false, nullptr},
        CoinCase{"SpendingFromANegativeBalanceIsRefused", -20, Change::Spend, 1, -20, false, nullptr},
        CoinCase{"ANegativePriceIsRefused", 100, Change::Spend, -kTop, 100, false, "price of -2147483647 refused"},
        CoinCase{"ANegativePriceCannotPayOut", kTop, Change::Spend, -1, kTop, false, "refused"}),
    testing_support::CaseName{});

// A subscribed display hears every change with the new total, in order, once per change, at
// the frame's next event point; an earning's total reaches it in the same event point.
TEST_F(WalletFixture, DisplaysFollowEveryChangeAtTheNextEventPoint) {
    Wallet& wallet = walletWith(100);
    auto* display = engine.createObject("badge")->addComponent<Display>();
    std::vector<int> shown;
    MatchEvents::of(engine)->subscribe<match::CoinsChanged>(*display, Reaction::Display,
                                                             [&](const match::CoinsChanged& e) { shown.push_back(e.total); });
    earn(30);
    EXPECT_TRUE(wallet.spend(80));
    EXPECT_FALSE(wallet.spend(500)) << "short";
    earn(0);
    EXPECT_EQ(shown, (std::vector<int>{130, 50})) << "outside a frame at once; no event without a change";

    struct Payer : engine::Component {
        void update() override { MatchEvents::publish(engine(), match::CoinsEarned{7}); }
    };
    engine.createObject("payer")->addComponent<Payer>();
    std::vector<int> inUpdate;
    struct Peek : engine::Component {
        std::vector<int>* seen = nullptr;
        void update() override { seen->push_back(CoinManager::coin); }
    };
    engine.createObject("peek")->addComponent<Peek>()->seen = &inUpdate;
    engine.frame();
    EXPECT_EQ(inUpdate, (std::vector<int>{50})) << "the earning waits for the event point after the updates";
    EXPECT_EQ(shown.back(), 57);
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::COIN), 57);
}

// A reward that pays onto the stored balance keeps coins saved elsewhere since the scene
// loaded; a kill pays onto the balance in memory.
TEST_F(WalletFixture, ARewardPaysOntoTheStoredBalance) {
    walletWith(100);
    PlayerPrefs::SetInt(StoredKeys::COIN, 700);
    PlayerPrefs::Save();
    MatchEvents::publish(engine, match::CoinsEarned{50, true});
    EXPECT_EQ(CoinManager::coin, 750);
    PlayerPrefs::SetInt(StoredKeys::COIN, 10);
    PlayerPrefs::Save();
    earn(50);
    EXPECT_EQ(CoinManager::coin, 800);
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::COIN), 800);
}

// Coins earned in a scene without a wallet are not silently lost: the line says so.
TEST_F(WalletFixture, CoinsWithNoWalletToTakeThemAreLoggedAsLost) {
    CoinManager::coin = 40;
    engine::Log::clear();
    earn(25);
    EXPECT_EQ(CoinManager::coin, 40);
    EXPECT_TRUE(engine::Log::contains("25 coins earned with no wallet to take them"));
    Wallet::of(engine);
    engine::Log::clear();
    earn(25);
    EXPECT_EQ(CoinManager::coin, 65);
    EXPECT_EQ(warnings(), 0);
}

// One wallet per scene: found again, never doubled (an earning is paid once).
TEST_F(WalletFixture, OneWalletPerScene) {
    Wallet* first = Wallet::of(engine);
    EXPECT_EQ(Wallet::of(engine), first);
    CoinManager::coin = 0;
    earn(10);
    EXPECT_EQ(CoinManager::coin, 10);
}

// The new balance is in the file once the store's writer has caught up (as going to the
// background or quitting waits for): a process killed right after loses nothing.
TEST_F(WalletFixture, BalanceSurvivesAKillOnceItsSaveIsWritten) {
    walletWith(300);
    PlayerPrefs::Save();
    installed.close();  // no writer thread runs when the process forks
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::Log::setEcho(false);
        engine::KeyValueStore own(installed.folder());
        PlayerPrefs::Install(&own);
        earn(50);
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

// A panel opening reads the stored balance again; the displays hear only of a difference.
TEST_F(WalletFixture, ReloadingTellsTheDisplaysOfADifferenceOnly) {
    Wallet& wallet = walletWith(100);
    auto* display = engine.createObject("badge")->addComponent<Display>();
    std::vector<int> shown;
    MatchEvents::of(engine)->subscribe<match::CoinsChanged>(*display, Reaction::Display,
                                                             [&](const match::CoinsChanged& e) { shown.push_back(e.total); });
    wallet.load();
    PlayerPrefs::SetInt(StoredKeys::COIN, 240);
    wallet.load();
    EXPECT_EQ(CoinManager::coin, 240);
    EXPECT_EQ(shown, (std::vector<int>{240}));
}
