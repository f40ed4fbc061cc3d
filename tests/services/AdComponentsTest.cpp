// The game's own ad components: the ad controller is one per process and kept across loads,
// its handlers only log (opening an interstitial also freezes the game); the revive ad
// component is kept across loads from its first frame, and fight scenes make exactly one.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/AdsController.h"
#include "services/RellumAds.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/SavedStatics.h"

namespace {

// Members are destroyed in reverse order, so the engine and the components it holds go first,
// while statics and quiet are still there.
struct AdComponents : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    engine::Engine engine;

    // Both scenes build nothing, so the objects a test counts are the ones it made itself. First
    // is loaded here so that going to Second is a real change of scene.
    AdComponents() {
        engine.scenes().add("First", [](engine::Engine&) {});
        engine.scenes().add("Second", [](engine::Engine&) {});
        engine.loadSceneNow("First");
    }
    // Skips empty slots and objects already marked for destruction, so a duplicate counts as gone
    // once its end is requested: two objects of one name with one of them pending give 1.
    int live(const char* name) const {
        int n = 0;
        for (engine::GameObject* o : engine.allObjects()) n += o && o->name() == name && !o->destroyPending() ? 1 : 0;
        return n;
    }
};

TEST_F(AdComponents, SecondControllerDestroysItsOwnObject) {
    auto* first = engine.createObject("AdsController")->addComponent<AdsController>();
    engine.createObject("AdsController")->addComponent<AdsController>();
    // The duplicate is judged after a frame has run. Comparing the pointer with first, and not
    // just counting, shows that the older controller is the one that survives.
    engine.frame();
    EXPECT_EQ(AdsController::Instance(), first);
    EXPECT_EQ(live("AdsController"), 1);
    engine.loadSceneNow("Second");
    engine.frame();
    EXPECT_EQ(AdsController::Instance(), first) << "kept across scene loads";
}

// One row of the table below. The handlers share one signature, so a single test body can call any
// of them through the member pointer; logLine is compared as the whole text, not as a part of it.
struct HandlerCase {
    const char* name;
    void (AdsController::*handler)(const void*, const AdsController::AdEventArgs&);
    const char* logLine;
};

// Adds only the parameter interface, because AdComponents already derives from ::testing::Test;
// TestWithParam would bring in a second Test base and make its members ambiguous.
class AdsHandler : public AdComponents, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(AdsHandler, OnlyLogs) {
    auto* ads = engine.createObject("AdsController")->addComponent<AdsController>();
    // A value that is neither 0 nor 1 shows up a handler that freezes the game as well as one that
    // resets it to normal speed.
    engine.time().setTimeScale(0.8f);
    (ads->*GetParam().handler)(nullptr, {});
    // The count covers the whole log at this point, so a line written while the component was
    // being added would fail the case too.
    ASSERT_EQ(engine::Log::lines().size(), 1u);
    EXPECT_EQ(engine::Log::lines().front().text, GetParam().logLine);
    EXPECT_EQ(engine.time().timeScale(), 0.8f);
}

using A = AdsController;
// The log text can't be derived from the method name: the four native rows expect "AdAd" where the
// handler's name has a single "Ad". HandleInterstitialOpened has no row because it changes the
// time scale, which OnlyLogs forbids; it has a test of its own below.
INSTANTIATE_TEST_SUITE_P(
    Table, AdsHandler,
    ::testing::Values(
        HandlerCase{"AdLoaded", &A::HandleAdLoaded, "HandleAdLoaded event received"},
        HandlerCase{"AdOpened", &A::HandleAdOpened, "HandleAdOpened event received"},
        HandlerCase{"AdClosed", &A::HandleAdClosed, "HandleAdClosed event received"},
        HandlerCase{"AdLeftApplication", &A::HandleAdLeftApplication, "HandleAdLeftApplication event received"},
        HandlerCase{"InterstitialLoaded", &A::HandleInterstitialLoaded, "HandleInterstitialLoaded event received"},
        HandlerCase{"InterstitialClosed", &A::HandleInterstitialClosed, "HandleInterstitialClosed event received"},
        HandlerCase{"InterstitialLeftApplication", &A::HandleInterstitialLeftApplication,
                    "HandleInterstitialLeftApplication event received"},
        HandlerCase{"NativeLoaded", &A::HandleNativeExpressAdLoaded, "HandleNativeExpressAdAdLoaded event received"},
        HandlerCase{"NativeOpened", &A::HandleNativeExpressAdOpened, "HandleNativeExpressAdAdOpened event received"},
        HandlerCase{"NativeClosed", &A::HandleNativeExpressAdClosed, "HandleNativeExpressAdAdClosed event received"},
        HandlerCase{"NativeLeftApplication", &A::HandleNativeExpressAdLeftApplication,
                    "HandleNativeExpressAdAdLeftApplication event received"},
        HandlerCase{"VideoLoaded", &A::HandleRewardBasedVideoLoaded, "HandleRewardBasedVideoLoaded event received"},
        HandlerCase{"VideoOpened", &A::HandleRewardBasedVideoOpened, "HandleRewardBasedVideoOpened event received"},
        HandlerCase{"VideoStarted", &A::HandleRewardBasedVideoStarted, "HandleRewardBasedVideoStarted event received"},
        HandlerCase{"VideoClosed", &A::HandleRewardBasedVideoClosed, "HandleRewardBasedVideoClosed event received"},
        HandlerCase{"VideoLeftApplication", &A::HandleRewardBasedVideoLeftApplication,
                    "HandleRewardBasedVideoLeftApplication event received"}),
    testing_support::CaseName{});

TEST_F(AdComponents, OpenedInterstitialFreezesTheGame) {
    auto* ads = engine.createObject("AdsController")->addComponent<AdsController>();
    engine.time().setTimeScale(0.8f);
    ads->HandleInterstitialOpened(nullptr, {});
    EXPECT_TRUE(engine::Log::contains("HandleInterstitialOpened event received"));
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
}

TEST_F(AdComponents, ReviveComponentIsKeptFromItsFirstFrame) {
    auto* ads = engine.createObject("RellumAds")->addComponent<RellumAds>();
    EXPECT_EQ(RellumAds::Instance(), ads);
    // Instance is already set when addComponent returns, but surviving a load is only asked of a
    // component that has been through a frame, so this one has to come before loadSceneNow.
    engine.frame();
    engine.loadSceneNow("Second");
    engine.frame();
    EXPECT_EQ(RellumAds::Instance(), ads);
}

}  // namespace
