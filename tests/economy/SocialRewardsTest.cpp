// The menu's social window: share and invite pay 50 coins each once per arming, their covers
// follow, a fresh install has both spent, and every collected day of the daily reward arms
// both again (a clock set back collects nothing and arms nothing).
#include <gtest/gtest.h>

#include <string>

#include "economy/EventAnimBuyCompleted.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "frame/CoinManager.h"
#include "frame/StoredKeys.h"
#include "economy/FacebookManager.h"
#include "tests/economy/MenuRewardsFixture.h"
#include "tests/support/CaseName.h"

namespace {

using engine::ClickResult;
using engine::LocalDate;
using engine::PlayerPrefs;

// The revisits further down are chosen around this date: one day later, the same day and one day
// earlier.
constexpr LocalDate kFirstDay{2027, 3, 10};

// One of the two rewards, with all that must change together when it is paid. The pay method is
// kept as a member pointer so a test can call it directly, past the button and its cover.
struct RewardCase {
    const char* name;
    const char* button;
    const char* cover;
    std::string_view key;
    void (FacebookManager::*pay)();
};
// GoogleTest finds this by argument-dependent lookup and prints the case by its name instead of
// its raw bytes.
void PrintTo(const RewardCase& c, std::ostream* out) { *out << c.name; }

// The flags are static, so the table names them by their stored key.
bool& flagOf(const RewardCase& row) { return row.key == StoredKeys::FB_SHARE ? FacebookManager::share : FacebookManager::invite; }

struct SocialReward : MenuRewardsFixture, ::testing::WithParamInterface<RewardCase> {
    FacebookManager& social() { return *FacebookManager::Instance; }
    // Returns void because the ASSERT macros can be used only in functions that return nothing.
    void openSocial() {
        ASSERT_EQ(click("btnSocial"), ClickResult::Clicked);
        ASSERT_TRUE(shown("GUISocial"));
    }
};

// The reward goes through a full cycle: armed by the first collected day, paid and covered,
// refused on a second try, then armed again by hand.
TEST_P(SocialReward, PaysFiftyOncePerArming) {
    const RewardCase& row = GetParam();
    firstRunCollected(kFirstDay);
    openSocial();
    EXPECT_FALSE(shown(row.cover));
    // Coins changed and saved elsewhere are kept.
    PlayerPrefs::SetInt(StoredKeys::COIN, 700);
    PlayerPrefs::Save();

    // The expected 750 is the stored 700 plus 50, so the payment has to start from the store and
    // not from the balance the menu loaded earlier.
    ASSERT_EQ(click(row.button), ClickResult::Clicked);
    EXPECT_EQ(CoinManager::coin, 750);
    EXPECT_EQ(stored(StoredKeys::COIN), 750);
    // The spent state is stored as well as held in the static flag, so it is still known when the
    // menu loads again.
    EXPECT_EQ(stored(row.key), 0);
    EXPECT_FALSE(flagOf(row));
    EXPECT_TRUE(shown(row.cover));
    EXPECT_EQ(social().buyComplete->txtTitle->text(), "+50");
    // Looked up beneath CoinBadge because object() returns the first object of a name in the whole
    // scene.
    EXPECT_EQ(object("CoinBadge")->findChild("txtCoin")->getComponent<engine::Text>()->text(), "750");

    EXPECT_EQ(click(row.button), ClickResult::NotClickable) << "covered once paid";
    (social().*row.pay)();
    // The direct call does not pass through the covered button, so here the flag itself has to
    // refuse the payment.
    EXPECT_EQ(CoinManager::coin, 750) << "a second tap pays nothing";

    // Stands in for a newly collected day: it raises the flag, stores 1 and takes the cover away.
    social().resetInvite_Share(true);
    EXPECT_FALSE(shown(row.cover));
    EXPECT_EQ(stored(row.key), 1);
    ASSERT_EQ(click(row.button), ClickResult::Clicked);
    EXPECT_EQ(CoinManager::coin, 800) << "armed again, it pays once more";
}

// Each row must name the button, cover, key and method of the same reward; flagOf picks the static
// flag from the key.
INSTANTIATE_TEST_SUITE_P(
    FacebookManager, SocialReward,
    ::testing::Values(RewardCase{"Share", "btnShare", "blockShare", StoredKeys::FB_SHARE,
                                 &FacebookManager::AddCoinOnShare},
                      RewardCase{"Invite", "btnInvite", "blockInvite", StoredKeys::FB_INVITE,
                                 &FacebookManager::AddCoinOnInvite}),
    testing_support::CaseName{});

// Separate from SocialReward because a parameterized fixture cannot be used with TEST_F.
struct Social : MenuRewardsFixture {
    FacebookManager& social() { return *FacebookManager::Instance; }
};

TEST_F(Social, AFreshInstallHasBothSpentUntilTheDailyRewardIsCollected) {
    openMenu(kFirstDay);
    EXPECT_FALSE(FacebookManager::share);
    EXPECT_FALSE(FacebookManager::invite);
    ASSERT_EQ(click("btnCloseDaily"), ClickResult::Clicked);  // closed without collecting
    ASSERT_EQ(click("btnSocial"), ClickResult::Clicked);
    EXPECT_TRUE(shown("blockShare"));
    EXPECT_TRUE(shown("blockInvite"));
    // Neither the covered button nor the direct calls below may change this balance.
    int balance = CoinManager::coin;
    EXPECT_EQ(click("btnShare"), ClickResult::NotClickable);
    social().AddCoinOnShare();
    social().AddCoinOnInvite();
    EXPECT_EQ(CoinManager::coin, balance);
    EXPECT_EQ(stored(StoredKeys::FB_SHARE), 0);

    // The same run goes on to collect the day from the reopened window, which shows that closing
    // it first did not lose the reward.
    ASSERT_EQ(click("btnBackSocial"), ClickResult::Clicked);
    EXPECT_FALSE(shown("GUISocial"));
    ASSERT_EQ(click("btnDaily"), ClickResult::Clicked);
    collectDaily();
    EXPECT_TRUE(FacebookManager::share);
    EXPECT_TRUE(FacebookManager::invite);
    EXPECT_EQ(stored(StoredKeys::FB_SHARE), 1);
    EXPECT_EQ(stored(StoredKeys::FB_INVITE), 1);
    ASSERT_EQ(click("btnSocial"), ClickResult::Clicked);
    EXPECT_FALSE(shown("blockShare"));
    EXPECT_FALSE(shown("blockInvite"));
}

// The false reset changes the flags and covers but not the stored keys, so the two differ
// afterwards: false in memory, 1 in the store.
TEST_F(Social, ResettingToFalseShowsBothSpentAndStoresNothing) {
    firstRunCollected(kFirstDay);
    ASSERT_EQ(click("btnSocial"), ClickResult::Clicked);
    social().resetInvite_Share(false);
    EXPECT_TRUE(shown("blockShare"));
    EXPECT_TRUE(shown("blockInvite"));
    EXPECT_FALSE(FacebookManager::share);
    EXPECT_EQ(stored(StoredKeys::FB_SHARE), 1) << "a false reset stores nothing";
    EXPECT_EQ(stored(StoredKeys::FB_INVITE), 1);
}

TEST_F(Social, TheFlagsSurviveARestart) {
    firstRunCollected(kFirstDay);
    ASSERT_EQ(click("btnSocial"), ClickResult::Clicked);
    ASSERT_EQ(click("btnShare"), ClickResult::Clicked);
    // The restart is a second load of the menu on the same date. A later date would open the daily
    // window, and collecting it would arm both rewards again. Only share was spent, so mixed-up
    // keys would show.
    openMenu(kFirstDay);
    EXPECT_FALSE(FacebookManager::share);
    EXPECT_TRUE(FacebookManager::invite);
    ASSERT_EQ(click("btnSocial"), ClickResult::Clicked);
    EXPECT_TRUE(shown("blockShare"));
    EXPECT_FALSE(shown("blockInvite"));
}

// Both spent on the first day, then the menu visited again.
struct RearmCase {
    const char* name;
    LocalDate revisit;
    // Also tells whether the daily window opens by itself on the revisit.
    bool armed;
};
void PrintTo(const RearmCase& c, std::ostream* out) { *out << c.name; }

struct SocialRearm : Social, ::testing::WithParamInterface<RearmCase> {};

// Both rewards are spent first, so a flag found armed at the end can come only from the revisit.
TEST_P(SocialRearm, ACollectedDayArmsBothAgain) {
    const RearmCase& row = GetParam();
    firstRunCollected(kFirstDay);
    ASSERT_EQ(click("btnSocial"), ClickResult::Clicked);
    ASSERT_EQ(click("btnShare"), ClickResult::Clicked);
    ASSERT_EQ(click("btnInvite"), ClickResult::Clicked);

    openMenu(row.revisit);
    EXPECT_EQ(shown("DailyWindow"), row.armed) << "the window opens by itself on a new day only";
    if (row.armed) collectDaily();
    // Taken after the daily reward is collected, so that its coins do not count as a social
    // payment.
    int balance = CoinManager::coin;
    // Today's card tapped again from the reopened window: collected already, it gives nothing.
    ASSERT_EQ(click("btnDaily"), ClickResult::Clicked);
    // The click's result is left unchecked, since the card may refuse the click or accept it and
    // do nothing. The unchanged balance below covers both.
    click("btnDay" + std::to_string(DailyManager::Instance->currentStep()));
    ASSERT_EQ(click("btnCloseDaily"), ClickResult::Clicked);
    EXPECT_EQ(CoinManager::coin, balance);
    EXPECT_EQ(FacebookManager::share, row.armed);
    EXPECT_EQ(FacebookManager::invite, row.armed);
    ASSERT_EQ(click("btnSocial"), ClickResult::Clicked);
    EXPECT_EQ(click("btnShare"), row.armed ? ClickResult::Clicked : ClickResult::NotClickable);
    // An armed share adds 50 to the balance; a spent one leaves it as it was.
    EXPECT_EQ(CoinManager::coin, balance + (row.armed ? FacebookManager::kReward : 0));
}

// ClockSetBack lies before the day already collected, so it must behave like SameDay and not like
// a new day.
INSTANTIATE_TEST_SUITE_P(FacebookManager, SocialRearm,
                         ::testing::Values(RearmCase{"NextDay", {2027, 3, 11}, true},
                                           RearmCase{"SameDay", {2027, 3, 10}, false},
                                           RearmCase{"ClockSetBack", {2027, 3, 9}, false}),
                         testing_support::CaseName{});

}  // namespace
