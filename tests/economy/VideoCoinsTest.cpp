// The menu's rewarded-video coins: the spin's 21 frames on real time, the number its last
// frame shows paid into the stored balance, the first wheel's draw, and the daily allowance
// with its covers, re-armed once per counted day when the daily window closes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "economy/EventAnimBuyCompleted.h"
#include "economy/PanelWatchVideo.h"
#include "economy/WatchVideoGetCoin.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DeviceBridgeHook.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/CoinManager.h"
#include "frame/StoredKeys.h"
#include "tests/economy/MenuRewardsFixture.h"
#include "tests/support/CaseName.h"

namespace {

using engine::ClickResult;
using engine::LocalDate;
using engine::PlayerPrefs;

// The day whose reward each run collects first; revisits use dates around it.
constexpr LocalDate kFirstDay{2027, 3, 10};
using Digits = std::array<int, 3>;

// The digits the wheels end on when a spin draws from `random`: each frame draws r from 1
// to 9, the first wheel from 6 to 9 when r is 9 and from 0 to 2 otherwise, then the other
// two wheels from 1 to 9.
Digits lastFrameOf(engine::Random random) {
    // The generator is taken by value, so predicting a spin does not advance the caller's. The
    // draws must keep the order and ranges of _PlayRanDom, since one extra or missing draw would
    // shift all later digits. Each frame overwrites the last, and the final one remains.
    Digits digits{};
    for (int frame = 0; frame < PanelWatchVideo::kLastFrame; ++frame) {
        int r = random.range(1, 10);
        // The upper bound of range is excluded: range(6, 10) gives 6 to 9 and range(0, 3) gives 0
        // to 2. Either branch takes one draw, so a frame uses four in all.
        digits[0] = r == 9 ? random.range(6, 10) : random.range(0, 3);
        digits[1] = random.range(1, 10);
        digits[2] = random.range(1, 10);
    }
    return digits;
}

// Tries seeds in order and returns the first whose spin ends on the wanted digits. About one seed
// in 2916 ends on 9, 9, 9 (1/9 × 1/4 × 1/9 × 1/9), so the search ends early. Digits the wheels
// cannot show, such as a first wheel of 4, run through all seeds and give 0, which is never tried
// as a seed.
std::uint32_t seedEndingOn(Digits wanted) {
    for (std::uint32_t seed = 1; seed < 1'000'000; ++seed) {
        if (lastFrameOf(engine::Random(seed)) == wanted) return seed;
    }
    return 0;
}

// Compares whole lines, so a longer line that merely contains the text does not count.
bool logged(std::string_view text) {
    for (const engine::LogLine& line : engine::Log::lines()) {
        if (line.text == text) return true;
    }
    return false;
}

struct VideoCoins : MenuRewardsFixture {
    // Every spin frame drawn at once, with no frame (and no other draw) in between.
    void spinWithoutFrames(PanelWatchVideo& spin) {
        // StartAnim has to come first, as it begins the count of frames anew. The last of the
        // calls below stops the spin and pays.
        spin.StartAnim();
        for (int frame = 0; frame < PanelWatchVideo::kLastFrame; ++frame) spin._PlayRanDom();
    }
};

struct PayoutCase {
    const char* name;
    Digits last;
    // The three digits read as one number, so a leading zero adds nothing.
    int pays;
};
void PrintTo(const PayoutCase& c, std::ostream* out) { *out << c.name; }

struct VideoPayout : VideoCoins, ::testing::WithParamInterface<PayoutCase> {};

// Picks a seed whose spin is known to end on the wanted digits, then checks that number on the
// wheels, in the balance, in the store and on the pop-up.
TEST_P(VideoPayout, PaysTheNumberTheLastFrameShows) {
    const PayoutCase& row = GetParam();
    std::uint32_t seed = seedEndingOn(row.last);
    ASSERT_NE(seed, 0u);
    firstRunCollected(kFirstDay);
    PanelWatchVideo& spin = openVideoPanel();
    // Read after the daily reward is collected, so the difference is the spin's payment alone.
    int before = CoinManager::coin;
    // Reseeded right before the spin. Frames run in between could draw numbers too, and the
    // prediction would no longer hold.
    engine.random().reseed(seed);
    spinWithoutFrames(spin);
    EXPECT_FALSE(spin.spinning());
    EXPECT_EQ(spin.number, row.last);
    // The labels keep the leading zero: 0, 1, 1 shows as "011" while the pop-up says "+ 11".
    EXPECT_EQ(text("txtNumber0") + text("txtNumber1") + text("txtNumber2"),
              std::to_string(row.last[0]) + std::to_string(row.last[1]) + std::to_string(row.last[2]));
    EXPECT_EQ(CoinManager::coin, before + row.pays);
    EXPECT_EQ(stored(StoredKeys::COIN), before + row.pays);
    EXPECT_EQ(videos().buy->txtTitle->text(), "+ " + std::to_string(row.pays)) << "the reward pop-up";
}

// 11 and 999 are the least and the most a spin can pay: the first wheel goes down to 0, the other
// two only to 1, and all three go up to 9. The last row gives 0 × 100 + 4 × 10 + 7 = 47.
INSTANTIATE_TEST_SUITE_P(WatchVideoGetCoin, VideoPayout,
                         ::testing::Values(PayoutCase{"LeadingZeroOneOne", {0, 1, 1}, 11},
                                           PayoutCase{"AllNines", {9, 9, 9}, 999},
                                           PayoutCase{"LeadingZeroDropsOut", {0, 4, 7}, 47}),
                         testing_support::CaseName{});

TEST_F(VideoCoins, FramesOneToTwentyNeverPayAndTheTwentyFirstIsTheLast) {
    firstRunCollected(kFirstDay);
    PanelWatchVideo& spin = openVideoPanel();
    int before = CoinManager::coin;
    spin.StartAnim();
    // Stops one short of kLastFrame, so the call after the loop is the paying one. The stored
    // video count is watched too, because a video counts only when its spin ends.
    for (int frame = 1; frame < PanelWatchVideo::kLastFrame; ++frame) {
        spin._PlayRanDom();
        ASSERT_TRUE(spin.spinning()) << "frame " << frame;
        ASSERT_EQ(CoinManager::coin, before) << "frame " << frame;
        ASSERT_EQ(stored(StoredKeys::COUNTVIDEO), 0) << "frame " << frame;
    }
    spin._PlayRanDom();
    EXPECT_FALSE(spin.spinning());
    EXPECT_EQ(spin.framesShown(), PanelWatchVideo::kLastFrame);
    EXPECT_EQ(CoinManager::coin, before + spin.number[0] * 100 + spin.number[1] * 10 + spin.number[2]);
    EXPECT_EQ(stored(StoredKeys::COUNTVIDEO), 1);
    int paid = CoinManager::coin;
    // Long enough for several more spin frames at one every 4 frames, had the spin still been
    // running.
    engine.runFrames(30);
    EXPECT_EQ(CoinManager::coin, paid) << "a stopped spin pays nothing more";
}

struct SpeedCase {
    const char* name;
    float timeScale;
};
void PrintTo(const SpeedCase& c, std::ostream* out) { *out << c.name; }

struct VideoSpinSpeed : VideoCoins, ::testing::WithParamInterface<SpeedCase> {};

// The spin has to take the same number of engine frames at each time scale, even at 0, where
// anything that waits on scaled time would stand still.
TEST_P(VideoSpinSpeed, RunsOnRealTime) {
    firstRunCollected(kFirstDay);
    openVideoPanel();
    // Changed only after the panel is open, so the menu's own opening and the daily window run at
    // normal speed.
    engine.time().setTimeScale(GetParam().timeScale);
    // The expected 84 frames are 21 spin frames of 4 each. The wait starts afresh after each spin
    // frame; carrying the remainder of 0.06 s over would end the spin after about 76.
    videos().OnFinishVideo();
    // 0.06 s per spin frame at 60 frames a second: a spin frame every 4th frame.
    EXPECT_EQ(spinToTheEnd(), 4 * PanelWatchVideo::kLastFrame);
    EXPECT_EQ(videos().countVideo, 1);
}

INSTANTIATE_TEST_SUITE_P(PanelWatchVideo, VideoSpinSpeed,
                         ::testing::Values(SpeedCase{"NormalSpeed", 1.0f}, SpeedCase{"SlowMotion", 0.05f},
                                           SpeedCase{"Paused", 0.0f}),
                         testing_support::CaseName{});

// Looks ahead at each frame's first draw and checks the first wheel against it, then checks how
// the digits spread over many spins.
TEST_F(VideoCoins, TheFirstWheelShowsSixToNineOnlyWhenTheDrawIsNine) {
    firstRunCollected(kFirstDay);
    PanelWatchVideo& spin = openVideoPanel();
    // A fixed seed makes the counts below the same on each run.
    engine.random().reseed(12345);
    // Both arrays are indexed by digit. The second and third wheels share one, as they draw from
    // the same range.
    std::array<int, 10> first{};
    std::array<int, 10> others{};
    constexpr int kSpins = 400;
    for (int n = 0; n < kSpins; ++n) {
        // The panel is restarted far more often than the daily allowance of three, which does not
        // hold back spins started directly.
        spin.StartAnim();
        for (int frame = 0; frame < PanelWatchVideo::kLastFrame; ++frame) {
            // A copy of the engine's generator, so peeking at the next draw leaves the real one
            // for _PlayRanDom. A reference would use the draw up and put the check out of step.
            engine::Random ahead = engine.random();
            bool nine = ahead.range(1, 10) == 9;
            spin._PlayRanDom();
            ASSERT_EQ(spin.number[0] >= 6, nine) << "digit " << spin.number[0];
            ++first[static_cast<std::size_t>(spin.number[0])];
            ++others[static_cast<std::size_t>(spin.number[1])];
            ++others[static_cast<std::size_t>(spin.number[2])];
        }
    }
    for (int digit : {3, 4, 5}) EXPECT_EQ(first[static_cast<std::size_t>(digit)], 0) << digit;
    EXPECT_EQ(others[0], 0) << "the other wheels never show 0";
    for (int digit = 1; digit <= 9; ++digit) EXPECT_GT(others[static_cast<std::size_t>(digit)], 0) << digit;
    int high = first[6] + first[7] + first[8] + first[9];
    // 400 spins of 21 frames give 8400 first digits, of which about 933 should be 6 to 9. The
    // tolerance of 0.02 allows roughly 765 to 1101.
    double share = static_cast<double>(high) / (kSpins * PanelWatchVideo::kLastFrame);
    EXPECT_NEAR(share, 1.0 / 9.0, 0.02);
    for (int digit = 6; digit <= 9; ++digit) EXPECT_GT(first[static_cast<std::size_t>(digit)], 0) << digit;
}

TEST_F(VideoCoins, PaysIntoTheStoredBalance) {
    firstRunCollected(kFirstDay);
    PanelWatchVideo& spin = openVideoPanel();
    // Coins changed and saved elsewhere after the menu loaded the balance.
    PlayerPrefs::SetInt(StoredKeys::COIN, 5000);
    PlayerPrefs::Save();
    // The menu still holds the balance it loaded before, so reaching 5000 plus the prize shows
    // that the payment reads the store first.
    spinWithoutFrames(spin);
    int paid = spin.number[0] * 100 + spin.number[1] * 10 + spin.number[2];
    EXPECT_EQ(CoinManager::coin, 5000 + paid);
    EXPECT_EQ(stored(StoredKeys::COIN), 5000 + paid);
    engine.frame();
    EXPECT_EQ(videos().txtCoin->text(), std::to_string(5000 + paid)) << "the badge shows it";
}

// A stored balance at the top of int takes the video's coins without wrapping round.
TEST_F(VideoCoins, PaysUpToTheTopOfTheBalanceAndNoFurther) {
    constexpr int kTop = std::numeric_limits<int>::max();
    firstRunCollected(kFirstDay);
    PanelWatchVideo& spin = openVideoPanel();
    // Leaves room for a single coin. The smallest prize is 11, so whatever the spin draws goes
    // past the top and no seed is needed.
    PlayerPrefs::SetInt(StoredKeys::COIN, kTop - 1);
    PlayerPrefs::Save();
    spinWithoutFrames(spin);
    EXPECT_EQ(CoinManager::coin, kTop);
    EXPECT_EQ(stored(StoredKeys::COIN), kTop);
}

// Follows the allowance through one whole cycle: armed with 3, counted down to 0, covered, still
// used up after the menu is loaded again, and armed once more when the next day's window closes.
TEST_F(VideoCoins, TheThirdVideoUsesUpTheAllowanceAndTheNextDaysWindowReArmsIt) {
    firstRunCollected(kFirstDay);
    EXPECT_EQ(stored(StoredKeys::WATCHVIDEO), 1);
    // effetQua shows while videos are left and blockQua once they are used up, so the two are
    // checked as opposites throughout.
    EXPECT_TRUE(shown("effetQua"));
    EXPECT_FALSE(shown("blockQua"));
    openVideoPanel();
    EXPECT_EQ(text("txtCount"), "3");
    // The panel must still be open to clicks before each of the three videos, so the cover may
    // appear only after the last.
    for (const char* left : {"2", "1", "0"}) {
        EXPECT_FALSE(shown("blockClick"));
        watchOneVideo();
        EXPECT_EQ(text("txtCount"), left);
    }
    EXPECT_EQ(stored(StoredKeys::WATCHVIDEO), 0);
    EXPECT_EQ(stored(StoredKeys::COUNTVIDEO), 3);
    EXPECT_TRUE(shown("blockClick"));
    EXPECT_EQ(click("btnWatchVideo"), ClickResult::NotClickable);
    // The first request may have left the same line in the log, so it is emptied before looking
    // for a new one. submit() goes straight to the button and is not stopped by the cover that
    // makes click() fail.
    engine::Log::clear();
    object("btnWatchVideo")->getComponent<engine::Button>()->submit();  // Enter on the focused button
    EXPECT_FALSE(logged("观看视频插页广告coins")) << "nor does a key ask for a video";
    ASSERT_EQ(click("btnBackVideo"), ClickResult::Clicked);
    EXPECT_FALSE(shown("GUIVideoCoins"));
    EXPECT_TRUE(shown("blockQua"));
    EXPECT_FALSE(shown("effetQua"));
    EXPECT_EQ(click("btnVideoCoins"), ClickResult::NotClickable);

    openMenu({2027, 3, 11});
    EXPECT_TRUE(shown("blockQua")) << "used up survives the restart";
    ASSERT_TRUE(shown("DailyWindow"));
    // Closing the window is enough to arm the videos, without collecting the day. The social
    // rewards differ: they wait for the collection.
    ASSERT_EQ(click("btnCloseDaily"), ClickResult::Clicked);
    EXPECT_EQ(stored(StoredKeys::WATCHVIDEO), 1);
    // The count goes back to 0 along with the new allowance, which is why the panel shows 3 again.
    EXPECT_EQ(stored(StoredKeys::COUNTVIDEO), 0);
    EXPECT_FALSE(shown("blockQua"));
    EXPECT_TRUE(shown("effetQua"));
    openVideoPanel();
    EXPECT_FALSE(shown("blockClick"));
    EXPECT_EQ(text("txtCount"), "3");
}

TEST_F(VideoCoins, TheSpinBlocksThePanelUntilItStops) {
    firstRunCollected(kFirstDay);
    openVideoPanel();
    videos().OnFinishVideo();
    // One frame into a spin of 84, so the clicks and keys that follow all arrive while it runs.
    engine.frame();
    EXPECT_EQ(click("btnBackVideo"), ClickResult::NotClickable);
    EXPECT_EQ(click("btnGift"), ClickResult::NotClickable);
    input.pressKey("escape");
    engine.frame();
    EXPECT_TRUE(shown("GUIVideoCoins")) << "nor does the Back key close it";
    // The refused Back key must not fall through to the title behind and open its exit window
    // either.
    EXPECT_FALSE(shown("GUIExit"));
    engine::Log::clear();
    object("btnWatchVideo")->getComponent<engine::Button>()->submit();  // Enter on the focused button
    EXPECT_FALSE(logged("观看视频插页广告coins")) << "nor does a key ask for another video";
    // The same two buttons work again once the spin has stopped, so the block ends with it.
    spinToTheEnd();
    EXPECT_EQ(click("btnGift"), ClickResult::Clicked);
    EXPECT_EQ(click("btnBackVideo"), ClickResult::Clicked);
    EXPECT_FALSE(shown("GUIVideoCoins"));
}

// This fixture connects no device bridge, so no report of a watched video can arrive. The request
// shows only as a log line, and the wheels must stay still.
TEST_F(VideoCoins, TheWatchAndGiftButtonsAskThePublisherSdk) {
    firstRunCollected(kFirstDay);
    openVideoPanel();
    engine::Log::clear();
    ASSERT_EQ(click("btnWatchVideo"), ClickResult::Clicked);
    EXPECT_TRUE(logged("观看视频插页广告coins"));
    EXPECT_FALSE(PanelWatchVideo::Instance->spinning()) << "only a video watched to the end spins";
    ASSERT_EQ(click("btnGift"), ClickResult::Clicked);
    EXPECT_TRUE(logged("更多游戏"));
}

// One press closes one window. Each tile is opened in turn, and the exit window must stay hidden,
// or the same press would have been handled twice.
TEST_F(VideoCoins, TheBackKeyClosesTheVideoPanelAndTheSocialWindow) {
    firstRunCollected(kFirstDay);
    for (const char* tile : {"btnVideoCoins", "btnSocial"}) {
        ASSERT_EQ(click(tile), ClickResult::Clicked);
        input.pressKey("escape");
        engine.frame();
        EXPECT_FALSE(shown("GUIVideoCoins")) << tile;
        EXPECT_FALSE(shown("GUISocial")) << tile;
        EXPECT_FALSE(shown("GUIExit")) << tile << ": the title's own Back stays put";
    }
}

// The videos start used up on a fresh store, and closing the first daily window arms them even
// though nothing was collected.
TEST_F(VideoCoins, AFreshInstallHasNoVideosUntilTheDailyWindowCloses) {
    openMenu(kFirstDay);
    EXPECT_TRUE(shown("blockQua"));
    EXPECT_FALSE(shown("effetQua"));
    ASSERT_EQ(click("btnCloseDaily"), ClickResult::Clicked);
    EXPECT_FALSE(shown("blockQua"));
    EXPECT_EQ(stored(StoredKeys::WATCHVIDEO), 1);
}

// The watch button asks for a video; the spin runs when the device reports it watched, even
// if the panel was closed meanwhile, and not at all when no report comes.
struct WatchCase {
    const char* name;
    // The panel is closed after the request and before the report, so the report meets a hidden
    // panel.
    bool closedMeanwhile;
    bool watched;
};
void PrintTo(const WatchCase& c, std::ostream* out) { *out << c.name; }

struct VideoWatch : VideoCoins, ::testing::WithParamInterface<WatchCase> {
    // Connected before any scene is loaded. The bridge is a fixture member declared before the
    // engine, so it is destroyed after it.
    VideoWatch() { engine::connectDeviceBridge(engine, bridge); }
};

TEST_P(VideoWatch, AWatchedVideoSpinsThePanelAndPays) {
    const WatchCase& row = GetParam();
    firstRunCollected(kFirstDay);
    openVideoPanel();
    int before = CoinManager::coin;
    ASSERT_EQ(click("btnWatchVideo"), ClickResult::Clicked);
    if (row.closedMeanwhile) {
        ASSERT_EQ(click("btnBackVideo"), ClickResult::Clicked);
    }
    // Stands in for the device's report that the video was watched. It is posted as a message and
    // takes effect in the frame run next.
    if (row.watched) bridge.post({"Sdk", "SdkCallVideoSuccess", ""});
    engine.frame();
    // A report brings a closed panel back. Without one, the panel is shown only if it was left
    // open.
    EXPECT_EQ(shown("GUIVideoCoins"), row.watched || !row.closedMeanwhile);
    EXPECT_EQ(PanelWatchVideo::Instance->spinning(), row.watched);
    // More than the 84 frames a spin takes, so a started spin has ended and paid by now.
    engine.runFrames(120);
    EXPECT_FALSE(PanelWatchVideo::Instance->spinning());
    EXPECT_EQ(videos().countVideo, row.watched ? 1 : 0);
    // The exact prize is random here, but even the smallest is 11 coins, so a watched video has to
    // raise the balance.
    EXPECT_EQ(CoinManager::coin > before, row.watched);
}

INSTANTIATE_TEST_SUITE_P(WatchVideoGetCoin, VideoWatch,
                         ::testing::Values(WatchCase{"Watched", false, true},
                                           WatchCase{"WatchedAfterThePanelClosed", true, true},
                                           WatchCase{"NotFinished", false, false}),
                         testing_support::CaseName{});

// The menu visited again after the first day's videos were used up: the videos re-arm when
// the daily window closes on a later counted day, never twice for one day.
struct RevisitCase {
    const char* name;
    LocalDate revisit;
    // True when the revisit counts as a new day, which opens the window and arms the videos.
    bool newDay;
};
void PrintTo(const RevisitCase& c, std::ostream* out) { *out << c.name; }

struct VideoRevisit : VideoCoins, ::testing::WithParamInterface<RevisitCase> {};

// Uses up the first day's videos, revisits the menu and closes the daily window repeatedly. Only
// the first close on a new day may arm the videos; later ones must change neither the allowance
// nor the coins.
TEST_P(VideoRevisit, ReArmsOnlyOnANewCountedDay) {
    const RevisitCase& row = GetParam();
    firstRunCollected(kFirstDay);
    openVideoPanel();
    for (int i = 0; i < 3; ++i) watchOneVideo();
    ASSERT_EQ(stored(StoredKeys::WATCHVIDEO), 0);
    click("btnBackVideo");

    openMenu(row.revisit);
    EXPECT_EQ(shown("DailyWindow"), row.newDay) << "the window opens by itself on a new day only";
    if (row.newDay) collectDaily();
    // Taken after the day's reward, so the second opening and closing has to leave it untouched.
    int balance = CoinManager::coin;
    // The window reopened from the title and closed again.
    ASSERT_EQ(click("btnDaily"), ClickResult::Clicked);
    ASSERT_EQ(click("btnCloseDaily"), ClickResult::Clicked);
    EXPECT_EQ(CoinManager::coin, balance) << "nothing pays twice";
    EXPECT_EQ(stored(StoredKeys::WATCHVIDEO), row.newDay ? 1 : 0);
    EXPECT_EQ(shown("blockQua"), !row.newDay);
    // On the other dates nothing was armed, so there is no allowance left to use up again.
    if (!row.newDay) return;

    // Used up again the same day: reopening the window still re-arms nothing.
    openVideoPanel();
    // With the allowance at 0 once more, a close that armed the videos twice on one day would show
    // as a stored 1.
    for (int i = 0; i < 3; ++i) watchOneVideo();
    click("btnBackVideo");
    ASSERT_EQ(click("btnDaily"), ClickResult::Clicked);
    ASSERT_EQ(click("btnCloseDaily"), ClickResult::Clicked);
    EXPECT_EQ(stored(StoredKeys::WATCHVIDEO), 0);
}

// ClockSetBackAYear has a later day of the month than the first day but an earlier year, so a
// comparison that left out the year would take it for a new day.
INSTANTIATE_TEST_SUITE_P(DailyManager, VideoRevisit,
                         ::testing::Values(RevisitCase{"NextDay", {2027, 3, 11}, true},
                                           RevisitCase{"SameDay", {2027, 3, 10}, false},
                                           RevisitCase{"ClockSetBack", {2027, 3, 8}, false},
                                           RevisitCase{"ClockSetBackAYear", {2026, 3, 12}, false}),
                         testing_support::CaseName{});

}  // namespace
