// The daily reward on the menu's real window: each visit on a new day advances the cycle one
// step whatever the calendar did in between (a month or year change, missed days), the same
// day and a clock set back count nothing, and a tap collects the current step once.
#include <gtest/gtest.h>

#include <string>

#include "content/menu/DailyWindow.h"
#include "economy/ButtonGetCoin.h"
#include "economy/DailyDate.h"
#include "economy/DailyManager.h"
#include "economy/Wallet.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickByName.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frame/CoinManager.h"
#include "frame/FirstRun.h"
#include "frame/StoredKeys.h"
#include "modes/StartManager.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"
#include "tests/support/SavedStatics.h"

namespace {

using engine::LocalDate;
using engine::PlayerPrefs;

// Pay for each step of the cycle, indexed by step minus one: step 3 pays kStepCoins[2], which is
// 200.
constexpr int kStepCoins[] = {100, 150, 200, 250, 300, 500};

// The stored state of an earlier visit, then one menu opening on `today`.
struct Visit {
    int day;
    int month;
    int year;  // 0: not stored
    int step;
};

// Members are destroyed in reverse order, so the engine and its UI go before the installed store
// and the saved statics they were running on. The window and badge pointers own nothing and refer
// to the menu built by the latest open().
struct DailyMenu : ::testing::Test {
    testing_support::SavedStatics statics;
    testing_support::QuietLog quiet;
    testing_support::InstalledStore store;
    engine::Engine engine;
    engine::UiSystem ui{engine};
    engine::GameObject* window = nullptr;
    engine::Text* badge = nullptr;

    DailyMenu() {
        statics.keep(DailyManager::Instance, StartManager::Instance);
        Wallet::of(engine);  // the collected steps pay into it
    }

    // Writes the state straight to the store, so it has to run before open(). A year of 0 leaves
    // YEARLATE absent instead of storing a zero, which is how the rows without a year are set up.
    void remember(Visit last) {
        PlayerPrefs::SetInt(StoredKeys::FirstTimePlayGame, 1);
        PlayerPrefs::SetInt(StoredKeys::DAYLATE, last.day);
        PlayerPrefs::SetInt(StoredKeys::MONTHLATE, last.month);
        if (last.year) PlayerPrefs::SetInt(StoredKeys::YEARLATE, last.year);
        PlayerPrefs::SetInt(StoredKeys::DAYCOUNT, last.step);
        PlayerPrefs::Save();
    }
    // Loads the menu as a scene load would: the window is built and runs its first frame.
    // `days` keeps only the first of the window's day buttons; `firstStart` is what the menu's
    // start tells the window on the installation's first run.
    void open(LocalDate today, std::size_t days = 6, bool firstStart = false) {
        engine.setDateSource(std::make_unique<engine::FixedDateSource>(today));
        PrepareStoredSettings(today);
        // The old canvas goes with its window, so pointers taken from an earlier menu must not be
        // used after this.
        if (window) engine.destroy(window->parent());
        engine::GameObject* canvas = engine.createObject("Canvas");
        canvas->addComponent<engine::RectTransform>();
        canvas->addComponent<engine::Canvas>();
        badge = engine.createObject("txtCoin", canvas)->addComponent<engine::Text>();
        window = buildDailyWindow(canvas);
        // These fields are set before engine.frame() so that the window's first frame already
        // works with them. Shrinking the list to 3, for instance, leaves steps 4 to 6 without an
        // entry, though their button objects stay in the hierarchy.
        window->getComponent<DailyManager>()->booterItem = badge;
        window->getComponent<DailyManager>()->btnGetCoin.resize(days);
        window->getComponent<DailyManager>()->firstStart = firstStart;
        engine.frame();
    }
    DailyManager& manager() { return *window->getComponent<DailyManager>(); }
    // Steps run from 1 to 6. The lookup is by path and dereferenced unchecked, so a renamed object
    // in the window's hierarchy crashes the test instead of failing an expectation.
    ButtonGetCoin& dayButton(int step) {
        return *window->findChild("Card/Day" + std::to_string(step) + "/btnDay" + std::to_string(step))->getComponent<ButtonGetCoin>();
    }
    // Runs no frame afterwards, so the checks that follow a click see only what the press did at
    // once.
    bool click(const char* name) { return engine::clickByName(engine, name) == engine::ClickResult::Clicked; }
    int stored(std::string_view key) { return PlayerPrefs::GetInt(key); }
};

struct DayCase {
    const char* name;
    Visit last;
    LocalDate today;
    int expectedStep;
    LocalDate expectedStored;  // DAYLATE, MONTHLATE, YEARLATE afterwards
};

// GoogleTest finds this by argument type and prints the row's name where it would otherwise dump
// the struct's bytes.
void PrintTo(const DayCase& c, std::ostream* out) { *out << c.name; }

struct DailyNewDay : DailyMenu, ::testing::WithParamInterface<DayCase> {};

TEST_P(DailyNewDay, AdvancesTheCycleOnceOrNotAtAll) {
    const DayCase& row = GetParam();
    remember(row.last);
    open(row.today);
    EXPECT_EQ(manager().currentStep(), row.expectedStep);
    EXPECT_EQ(stored(StoredKeys::DAYCOUNT), row.expectedStep);
    EXPECT_EQ(stored(StoredKeys::DAYLATE), row.expectedStored.day);
    EXPECT_EQ(stored(StoredKeys::MONTHLATE), row.expectedStored.month);
    EXPECT_EQ(stored(StoredKeys::YEARLATE), row.expectedStored.year);
    EXPECT_TRUE(window->activeSelf()) << "the step has not been collected: the window opens";
    // Exactly one of the six days is left uncovered, the one on offer.
    for (int step = 1; step <= 6; ++step) {
        bool covered = dayButton(step).block->activeSelf();
        EXPECT_EQ(covered, step != row.expectedStep) << "day " << step;
    }
}

// The clock rows expect the later stored date to survive, so returning to 10 March would not count
// as new. ClockSetBackAYear has a higher day number in the same month, which shows that the year
// must be compared first. In the last row 30 December taken as this year's would lie after 2
// January 2027, yet a new day is expected.
INSTANTIATE_TEST_SUITE_P(
    DailyManager, DailyNewDay,
    ::testing::Values(
        DayCase{"NextDay", {10, 3, 2027, 1}, {2027, 3, 11}, 2, {2027, 3, 11}},
        DayCase{"SameDay", {10, 3, 2027, 2}, {2027, 3, 10}, 2, {2027, 3, 10}},
        DayCase{"MonthChange", {31, 1, 2027, 2}, {2027, 2, 1}, 3, {2027, 2, 1}},
        // Same day and month a year on: the stored day and month alone would see no new day.
        DayCase{"YearChangeSameDayAndMonth", {5, 6, 2026, 3}, {2027, 6, 5}, 4, {2027, 6, 5}},
        DayCase{"NewYearsDay", {31, 12, 2026, 4}, {2027, 1, 1}, 5, {2027, 1, 1}},
        DayCase{"ThreeDaysLaterOneStep", {10, 3, 2027, 2}, {2027, 3, 13}, 3, {2027, 3, 13}},
        DayCase{"ClockSetBackCountsNothing", {10, 3, 2027, 4}, {2027, 3, 8}, 4, {2027, 3, 10}},
        DayCase{"ClockSetBackAYear", {10, 3, 2027, 4}, {2026, 3, 12}, 4, {2027, 3, 10}},
        DayCase{"AfterStepSixStepOne", {10, 3, 2027, 6}, {2027, 3, 11}, 1, {2027, 3, 11}},
        DayCase{"NothingStoredStartsAtOne", {0, 0, 0, 0}, {2027, 3, 11}, 1, {2027, 3, 11}},
        // An installation from before the year was kept: the stored day is this year's.
        DayCase{"NoYearStoredSameDay", {10, 3, 0, 2}, {2027, 3, 10}, 2, {2027, 3, 10}},
        DayCase{"NoYearStoredLaterInTheYear", {10, 3, 0, 2}, {2027, 3, 12}, 3, {2027, 3, 12}},
        DayCase{"NoYearStoredAcrossTheYear", {30, 12, 0, 2}, {2027, 1, 2}, 3, {2027, 1, 2}}),
    testing_support::CaseName{});

TEST_F(DailyMenu, TheVeryFirstStartOffersStepOne) {
    open({2027, 3, 10});
    EXPECT_EQ(manager().currentStep(), 1);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(dayButton(1).txtCoin->text(), "100");
    EXPECT_EQ(dayButton(6).txtCoin->text(), "500");
    EXPECT_EQ(dayButton(3).day, "Day 3");
    // Read after open(), so that nothing the opening does to the balance is counted as pay.
    int before = CoinManager::coin;
    EXPECT_TRUE(click("btnDay1"));
    EXPECT_EQ(CoinManager::coin, before + kStepCoins[0]);
}

// An ordinary new day would have moved the stored step 4 on to 5; the first-start flag overrides
// that and stores today's date.
TEST_F(DailyMenu, TheMenusFirstStartRestartsTheCycleWhateverWasStored) {
    remember({2, 1, 2020, 4});
    open({2027, 3, 10}, 6, true);
    EXPECT_EQ(manager().currentStep(), 1);
    EXPECT_EQ(stored(StoredKeys::DAYLATE), 10);
    EXPECT_EQ(stored(StoredKeys::MONTHLATE), 3);
    EXPECT_EQ(stored(StoredKeys::YEARLATE), 2027);
}

TEST_F(DailyMenu, CollectingPaysOnceStoresTheFlagAndClosesAfterASecondAndAHalf) {
    remember({10, 3, 2027, 2});
    PlayerPrefs::SetInt("Day 1", 1);  // collected yesterday
    PlayerPrefs::SetInt(StoredKeys::COIN, 1000);
    PlayerPrefs::Save();
    open({2027, 3, 11});
    ASSERT_EQ(manager().currentStep(), 3);
    EXPECT_FALSE(click("btnDay2")) << "a covered day takes no tap";
    // submit() does not go through the pointer, so the cover cannot stop it; the button itself has
    // to refuse a step that is not on offer.
    dayButton(4).btn->submit();  // what Enter or the pad's A does to a focused button
    EXPECT_EQ(CoinManager::coin, 1000) << "nor a key";

    ASSERT_TRUE(click("btnDay3"));
    EXPECT_EQ(CoinManager::coin, 1000 + kStepCoins[2]);
    EXPECT_EQ(stored(StoredKeys::COIN), 1000 + kStepCoins[2]);
    EXPECT_EQ(stored("Day 3"), 1);
    EXPECT_EQ(stored("Day 1"), 0) << "the other days' flags are reset";
    EXPECT_EQ(badge->text(), std::to_string(1000 + kStepCoins[2]));
    EXPECT_TRUE(dayButton(3).block->activeSelf());
    EXPECT_TRUE(dayButton(3).tick->activeSelf());

    // Called directly because the cover now lies over the button and would keep a click from
    // reaching it.
    dayButton(3).onClickBtn();  // a second tap
    EXPECT_EQ(CoinManager::coin, 1000 + kStepCoins[2]);

    engine.time().setTimeScale(0.0f);  // the close waits in real time
    // At 60 frames a second, 80 frames are about 1.33 s and 92 are about 1.53 s, so the close at
    // 1.5 s has to fall between the two checks.
    engine.runFrames(80);
    EXPECT_TRUE(window->activeSelf());
    engine.runFrames(12);
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(DailyMenu, TheSameDayAfterCollectingKeepsTheWindowShut) {
    open({2027, 3, 10});
    ASSERT_TRUE(click("btnDay1"));
    // The window is rebuilt from nothing, so only the stored flag can tell it that today's step
    // was collected.
    open({2027, 3, 10});
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(dayButton(1).tick->activeSelf());

    open({2027, 3, 11});
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(manager().currentStep(), 2);
}

TEST_F(DailyMenu, AFullCycleOffersStepOneAgainAndPaysItAgain) {
    // This opening only supplies the starting balance. The loop opens the same day again, which
    // keeps step 1 on offer because nothing was collected.
    open({2027, 3, 1});
    int before = CoinManager::coin;
    for (int day = 1; day <= 7; ++day) {
        open({2027, 3, day});
        // Day 6 gives 5 % 6 + 1 = 6 and day 7 gives 6 % 6 + 1 = 1. The second pay for step 1
        // depends on its flag having been reset when another day was collected.
        int step = (day - 1) % 6 + 1;
        ASSERT_EQ(manager().currentStep(), step) << "day " << day;
        ASSERT_TRUE(window->activeSelf()) << "day " << day;
        ASSERT_TRUE(click(("btnDay" + std::to_string(step)).c_str()));
    }
    EXPECT_EQ(CoinManager::coin, before + 100 + 150 + 200 + 250 + 300 + 500 + 100);
}

// The step advances by the date alone: step 4 has no button and is never collected, yet the next
// day still moves on to 5.
TEST_F(DailyMenu, ADayWithoutAButtonPassesWithoutAWindow) {
    remember({10, 3, 2027, 3});
    open({2027, 3, 11}, 3);
    EXPECT_EQ(manager().currentStep(), 4);
    EXPECT_FALSE(window->activeSelf());
    open({2027, 3, 12}, 3);
    EXPECT_EQ(manager().currentStep(), 5) << "the cycle goes on";
}

TEST_F(DailyMenu, TheCloseButtonShutsTheWindow) {
    open({2027, 3, 10});
    ASSERT_TRUE(click("btnCloseDaily"));
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(stored("Day 1"), 0) << "closing collects nothing";
}

// A step whose coin text is not a whole number is collected, pays nothing and says so once.
struct DailyCoinText : DailyMenu, ::testing::WithParamInterface<const char*> {};

TEST_P(DailyCoinText, AMalformedOneIsOneErrorLineAndPaysNothing) {
    const std::string text = GetParam();
    open({2027, 3, 10});
    // Replaced after the window is built, so the text has to be read at the moment of collecting.
    dayButton(1).coin = text;
    int before = CoinManager::coin;
    // Cleared just before the tap, so the single line expected below can only come from
    // collecting.
    engine::Log::clear();
    ASSERT_TRUE(click("btnDay1"));
    EXPECT_EQ(CoinManager::coin, before);
    EXPECT_EQ(stored("Day 1"), 1) << "the step counts as collected";
    ASSERT_EQ(engine::Log::lines().size(), 1u);
    EXPECT_EQ(engine::Log::lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(engine::Log::lines()[0].text, "Daily reward \"Day 1\": the coin text \"" + text +
                                                "\" is not a whole number; the step is collected and pays no coins.");
}

// "12x" and " 5" hold digits that a lenient parser would accept, so the whole text must be a
// number. The last one is all digits but too large for a 32-bit int, and gets the same error line.
INSTANTIATE_TEST_SUITE_P(Texts, DailyCoinText, ::testing::Values("abc", "12x", "", " 5", "99999999999"));

TEST(DailyDate, WholeDatesOrderTheDays) {
    EXPECT_FALSE(isNewDay({31, 12, 2026}, {2026, 12, 31}));
    EXPECT_TRUE(isNewDay({31, 12, 2026}, {2027, 1, 1}));
    // The stored 1 February is later than 31 January although its day number is smaller, so this
    // is no new day.
    EXPECT_FALSE(isNewDay({1, 2, 2027}, {2027, 1, 31}));
    EXPECT_EQ(nextDailyStep(5), 6);
    EXPECT_EQ(nextDailyStep(6), 1);
    // A stored step beyond the cycle restarts at 1; a plain remainder, 9 % 6 + 1, would have given
    // 4.
    EXPECT_EQ(nextDailyStep(9), 1);
}

}  // namespace
