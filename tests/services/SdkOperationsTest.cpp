// Every operation of the SDK bridge: its log line, and the device method and arguments it
// calls when there is an activity (none without one, or without a bridge at all); the
// one-time initialisation on game time; the messages back, the video callback among them.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/GameSdkRellum.h"
#include "tests/engine/TestEngine.h"
#include "tests/services/FakeDevice.h"
#include "tests/support/CaseName.h"

using sdk_test::DeviceCall;
using sdk_test::FakeDevice;
using Align = GameSdkRellum::BannerAlignType;

namespace {

// The length of one frame, sixty to a second of game time, by which runFor turns seconds into a
// number of frames.
constexpr double kFrame = 1.0 / 60.0;

// One row of the operation table. The same row runs in three set-ups, with a device, without an
// activity and without a bridge, so run holds just the operation and leaves the surroundings to
// the test.
struct OperationCase {
    const char* name;
    std::function<void(GameSdkRellum&)> run;
    const char* logLine;  // null: the operation writes no line
    std::optional<DeviceCall> call;  // empty: the device is never called
};

// The first eleven rows expect one device call and the last six expect only a log line. The two
// interstitial rows show that the number is passed on and not fixed at 0. The score 42 has to turn
// up both in the log text and as the second argument, and the top right banner position has to
// reach the device as the plain number 5.
std::vector<OperationCase> operations() {
    using engine::BridgeArg;
    return {
        {"Interstitial", [](GameSdkRellum& s) { s.showInterstitial(0); }, "显示插页广告",
         DeviceCall{"showInterstitial", {BridgeArg{0}}}},
        {"InterstitialKeepsItsNumber", [](GameSdkRellum& s) { s.showInterstitial(7); }, "显示插页广告",
         DeviceCall{"showInterstitial", {BridgeArg{7}}}},
        {"Video", [](GameSdkRellum& s) { s.showVideoAds("coins", [] {}); }, "观看视频插页广告coins",
         DeviceCall{"showRewardVideo", {}}},
        {"ShowBanner", [](GameSdkRellum& s) { s.showBanner(); }, "showBanner", DeviceCall{"showBanner", {}}},
        {"HideBanner", [](GameSdkRellum& s) { s.hideBanner(); }, "hideBanner", DeviceCall{"hideBanner", {}}},
        {"BannerAlign", [](GameSdkRellum& s) { s.setBannerAlignType(Align::bannerAlignTopRight); }, nullptr,
         DeviceCall{"setBannerAlignType", {BridgeArg{5}}}},
        {"Rank", [](GameSdkRellum& s) { s.openRank(); }, "游戏排行榜", DeviceCall{"openRank", {}}},
        {"SubmitScore", [](GameSdkRellum& s) { s.submitScoreToRank(1, 42); }, "提交数据到游戏排行榜 分数:42",
         DeviceCall{"submitScoreToRank", {BridgeArg{1}, BridgeArg{42}}}},
        {"MoreGames", [](GameSdkRellum& s) { s.openMoreGames(); }, "更多游戏", DeviceCall{"openMoreGames", {}}},
        {"Rate", [](GameSdkRellum& s) { s.openReteGame(); }, "游戏评价", DeviceCall{"openReteGame", {}}},
        {"Message", [](GameSdkRellum& s) { s.showGameMessage("hello"); }, "提示信息:hello",
         DeviceCall{"showToastMsg", {BridgeArg{std::string("hello")}}}},
        {"BannerFull", [](GameSdkRellum& s) { s.setBannerFull(true); }, "设置横幅全屏", std::nullopt},
        {"BannerNotFull", [](GameSdkRellum& s) { s.setBannerFull(false); }, "取消横幅全屏", std::nullopt},
        {"Privacy", [](GameSdkRellum& s) { s.openPrivacyUrl(); }, "打开隐私政策", std::nullopt},
        {"Share", [](GameSdkRellum& s) { s.openShareGame(); }, "打开分享游戏", std::nullopt},
        {"GameMenu", [](GameSdkRellum& s) { s.openGameMenu(); }, "打开游戏菜单", std::nullopt},
        {"Alert", [](GameSdkRellum& s) { s.showGameAlert("careful"); }, "弹窗提示信息", std::nullopt},
    };
}

// Shared by plain and parameterised tests, so it does not derive from a gtest class itself. The
// log guard is declared before the engine and therefore outlives it.
struct SdkFixture {
    testing_support::QuietLog quiet;
    engine::Engine engine;
    GameSdkRellum& sdk() { return GameSdkRellum::Instance(engine); }
    // Compares the whole text of a line, so a longer line that merely contains the wanted one does
    // not count.
    bool logged(const std::string& line) const {
        for (const engine::LogLine& l : engine::Log::lines()) {
            if (l.text == line) return true;
        }
        return false;
    }
    // Also matches whole lines. Tests use the number to tell "written once" from "written again",
    // which logged() cannot do.
    int count(const std::string& line) const {
        int n = 0;
        for (const engine::LogLine& l : engine::Log::lines()) n += l.text == line ? 1 : 0;
        return n;
    }
};

class SdkOperation : public ::testing::TestWithParam<OperationCase>, protected SdkFixture {};

TEST_P(SdkOperation, CallsTheDeviceWithItsArguments) {
    const OperationCase& c = GetParam();
    // The device has to exist before the operation runs; otherwise the call would have no bridge
    // to go through, as in WithoutABridgeOnlyLogs.
    FakeDevice device(engine);
    c.run(sdk());
    // A row without a log line passes here before logged() is reached, because building a
    // std::string from a null pointer is undefined. The streamed message is evaluated only on
    // failure, which such a row cannot produce.
    EXPECT_TRUE(!c.logLine || logged(c.logLine)) << c.logLine;
    if (c.call) {
        // Comparing the whole list checks the method and its arguments, and also that there was no
        // second call.
        EXPECT_EQ(device.calls, std::vector<DeviceCall>{*c.call});
    } else {
        EXPECT_TRUE(device.calls.empty());
    }
}

TEST_P(SdkOperation, WithoutAnActivityOnlyLogs) {
    const OperationCase& c = GetParam();
    // With false the device is there but has no activity, so even rows that name a call must leave
    // the list empty.
    FakeDevice device(engine, false);
    c.run(sdk());
    EXPECT_TRUE(!c.logLine || logged(c.logLine)) << c.logLine;
    EXPECT_TRUE(device.calls.empty());
}

// No FakeDevice is made, so there are no calls to look at. The test shows that each operation gets
// through without a bridge and still writes its line.
TEST_P(SdkOperation, WithoutABridgeOnlyLogs) {
    const OperationCase& c = GetParam();
    c.run(sdk());
    EXPECT_TRUE(!c.logLine || logged(c.logLine)) << c.logLine;
}

INSTANTIATE_TEST_SUITE_P(Table, SdkOperation, ::testing::ValuesIn(operations()), testing_support::CaseName{});

struct SdkBridgeLife : ::testing::Test, SdkFixture {
    // The cast cuts off fractions, so one frame is added to cover at least the time asked for: 0.2
    // seconds is 12 frames and becomes 13.
    void runFor(double seconds) { engine.runFrames(static_cast<int>(seconds / kFrame) + 1); }
};

// Five seconds of game time: a frozen game holds the initialisation back, and it happens once.
TEST_F(SdkBridgeLife, InitialisesOnceAfterFiveGameSeconds) {
    FakeDevice device(engine);
    // Fetches the instance and asks for no operation, so whatever reaches the device later comes
    // from the wait alone.
    sdk();
    engine.time().setTimeScale(0.0f);
    runFor(10.0);
    EXPECT_TRUE(device.calls.empty()) << "real time alone does not count";
    engine.time().setTimeScale(1.0f);
    // With a delay of five seconds this is 295 frames, about 4.92 seconds and still short of it.
    // The 13 frames of the next run bring the total to about 5.13.
    runFor(GameSdkRellum::kInitDelay - 0.1);
    EXPECT_TRUE(device.calls.empty());
    runFor(0.2);
    EXPECT_EQ(device.methods(), std::vector<std::string>{"initSdk"});
    EXPECT_EQ(count("initGameSdk"), 1);
    // Asking by hand after the automatic initialisation must add neither a device call nor a log
    // line. The long run that follows would reveal a timer that repeats.
    sdk().initGameSdk();
    runFor(GameSdkRellum::kInitDelay * 2);
    EXPECT_EQ(device.methods(), std::vector<std::string>{"initSdk"});
    EXPECT_EQ(count("initGameSdk"), 1);
}

TEST_F(SdkBridgeLife, VideoCallbackRunsOnceOnSuccess) {
    int watched = 0;
    sdk().showVideoAds("coins", [&] { ++watched; });
    EXPECT_EQ(watched, 0) << "asking for a video pays nothing yet";
    EXPECT_TRUE(sdk().receiveMessage("SdkCallVideoSuccess", ""));
    EXPECT_EQ(watched, 1);
    // The message is still accepted and logged when no callback is waiting, which is why the line
    // is counted twice while watched stays at 1.
    EXPECT_TRUE(sdk().receiveMessage("SdkCallVideoSuccess", ""));
    EXPECT_EQ(watched, 1) << "a second report finds no callback";
    EXPECT_EQ(count("观看成功!!!!!"), 2);
}

// There is room for one waiting callback. The second request overwrites the first, whose callback
// is then dropped without being run.
TEST_F(SdkBridgeLife, NewVideoReplacesTheWaitingCallback) {
    int first = 0;
    int second = 0;
    sdk().showVideoAds("a", [&] { ++first; });
    sdk().showVideoAds("b", [&] { ++second; });
    sdk().VideoSuccess();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// A callback that asks for the next video keeps that one's callback for its own answer.
TEST_F(SdkBridgeLife, CallbackMayAskForTheNextVideo) {
    int runs = 0;
    // The function captures itself by reference, so it must stay alive while a copy waits in the
    // bridge. The first success raises runs to 1 and stores the next request, the second raises it
    // to 2, and the third finds nothing. The waiting callback therefore has to be taken out before
    // it runs, since clearing it afterwards would wipe the new one and leave runs at 1.
    std::function<void()> again = [&] {
        ++runs;
        if (runs == 1) sdk().showVideoAds("again", again);
    };
    sdk().showVideoAds("first", again);
    sdk().VideoSuccess();
    sdk().VideoSuccess();
    sdk().VideoSuccess();
    EXPECT_EQ(runs, 2);
}

struct MessageCase {
    const char* name;
    const char* method;
    const char* logLine;
};

class SdkMessage : public ::testing::TestWithParam<MessageCase>, protected SdkFixture {};

// Each message is sent with an empty argument and no earlier request, so the video row also covers
// a success report that nobody waits for.
TEST_P(SdkMessage, WritesItsLine) {
    EXPECT_TRUE(sdk().receiveMessage(GetParam().method, ""));
    EXPECT_TRUE(logged(GetParam().logLine));
}

INSTANTIATE_TEST_SUITE_P(Table, SdkMessage,
                         ::testing::Values(MessageCase{"Pause", "SdkCallPauseGame", "SDK 调用暂停游戏!!!!!"},
                                           MessageCase{"Resume", "SdkCallResumeGame", "SDK 调用继续游戏!!!!!"},
                                           MessageCase{"Video", "SdkCallVideoSuccess", "观看成功!!!!!"},
                                           MessageCase{"Shared", "SdkCallShareSuccess", "分享成功!!!!!"},
                                           MessageCase{"ShareFailed", "SdkCallShareFail", "分享失败!!!!!"}),
                         testing_support::CaseName{});

// The return value tells the caller whether the name was known; an empty name counts as unknown.
TEST_F(SdkBridgeLife, UnknownMessageIsRefused) {
    EXPECT_FALSE(sdk().receiveMessage("SdkCallSomethingElse", ""));
    EXPECT_FALSE(sdk().receiveMessage("", ""));
}

struct ScreenCase {
    const char* name;
    int width;
    int height;
    bool ipad;
};

// Needs no engine or bridge, because deviceIsIpad is static and works from the two sizes alone.
class IpadScreen : public ::testing::TestWithParam<ScreenCase> {};

// What matters is the ratio of the longer side to the shorter: 2048 by 1536 gives 1.333 and
// counts, 1920 by 1080 gives 1.778 and does not. Swapping the sides must not change the answer,
// and a screen of 0 by 0 must give false.
TEST_P(IpadScreen, CountsFourByThreeScreens) {
    const ScreenCase& c = GetParam();
    EXPECT_EQ(GameSdkRellum::deviceIsIpad(c.width, c.height), c.ipad);
    EXPECT_EQ(GameSdkRellum::deviceIsIpad(c.height, c.width), c.ipad) << "either way round";
}

// The edges: 77:60 and 83:60 are the bounds themselves, but in single precision both ratios
// round down, so the lower one falls out and the upper one in.
INSTANTIATE_TEST_SUITE_P(
    Table, IpadScreen,
    ::testing::Values(ScreenCase{"FourByThree", 2048, 1536, true}, ScreenCase{"SixteenByNine", 1920, 1080, false},
                      ScreenCase{"Square", 1000, 1000, false}, ScreenCase{"LowerEdge", 77, 60, false},
                      ScreenCase{"AboveLowerEdge", 1284, 1000, true}, ScreenCase{"BelowLowerEdge", 1283, 1000, false},
                      ScreenCase{"UpperEdge", 83, 60, true}, ScreenCase{"BelowUpperEdge", 1383, 1000, true},
                      ScreenCase{"AboveUpperEdge", 1384, 1000, false}, ScreenCase{"NoScreen", 0, 0, false}),
    testing_support::CaseName{});

TEST_F(SdkBridgeLife, IsNeverAnIphoneX) { EXPECT_FALSE(sdk().deviceIsIphoneX()); }

}  // namespace
