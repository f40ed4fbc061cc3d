// Which moments of a fight ask the publisher SDK for which ad: an interstitial half a real
// second after every end of a fight (also when the fight ended in slow motion) and at once on
// pause; the banner hidden on every way out of the fight and on resume. The revive offer of
// the endless end screen brings the player back at once through the ad component.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "frame/RAMMode.h"
#include "services/RellumAds.h"
#include "tests/modes/MatchFixture.h"
#include "tests/services/FakeDevice.h"
#include "tests/support/CaseName.h"

using match_test::kFrame;
using match_test::MatchFixture;

namespace {

struct AdPolicy : MatchFixture {
    sdk_test::FakeDevice device{engine};

    AdPolicy() {
        RAMMode::nameMode = "Classic";
        RAMMode::nameLevel = "1";
        engine::PlayerPrefs::SetInt("NEVERSHOWAGAIN", 1);
        addLevels({"Classic_1", "Classic_2"});
    }
    int calls(const std::string& method) const {
        std::vector<std::string> all = device.methods();
        return static_cast<int>(std::count(all.begin(), all.end(), method));
    }
    void fight() {
        open("Classic_1");
        gui().SkipMission();
        releaseFight();
        device.calls.clear();
    }
};

struct EndCase {
    const char* name;
    bool won;
    float speedAtTheEnd;  // the time scale when the fight ends
};

class FightEnd : public AdPolicy, public ::testing::WithParamInterface<EndCase> {};

TEST_P(FightEnd, AsksForAnInterstitialHalfARealSecondLater) {
    const EndCase& c = GetParam();
    fight();
    engine.time().setTimeScale(c.speedAtTheEnd);
    if (c.won) {
        gui().OnCompleted();
    } else {
        gui().OnLose();
    }
    const double end = now();
    ASSERT_TRUE(runUntil([this] { return calls("showInterstitial") > 0; }));
    EXPECT_GE(now() - end, 0.5 - 1e-9);
    EXPECT_LE(now() - end, 0.5 + 1.5 * kFrame);
    EXPECT_EQ(device.calls.back(), (sdk_test::DeviceCall{"showInterstitial", {engine::BridgeArg{0}}}));
    engine.runFrames(120);
    EXPECT_EQ(calls("showInterstitial"), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, FightEnd,
                         ::testing::Values(EndCase{"Won", true, match_test::kNormalSpeed},
                                           EndCase{"Lost", false, match_test::kNormalSpeed},
                                           EndCase{"WonInSlowMotion", true, 0.05f},
                                           EndCase{"LostInSlowMotion", false, 0.05f}),
                         testing_support::CaseName{});

TEST_F(AdPolicy, PauseAsksForAnInterstitialAtOnce) {
    fight();
    gui().click_Pause();
    EXPECT_EQ(calls("showInterstitial"), 1);
    engine.runFrames(60);
    EXPECT_EQ(calls("showInterstitial"), 1);
    EXPECT_EQ(calls("hideBanner"), 0);
}

struct LeaveCase {
    const char* name;
    bool twoPlayer;
    std::function<void(AdPolicy&)> leave;
};

class Leave : public AdPolicy, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leave, HidesTheBanner) {
    options.twoPlayer = GetParam().twoPlayer;
    fight();
    GetParam().leave(*this);
    EXPECT_EQ(calls("hideBanner"), 1);
    EXPECT_EQ(calls("showInterstitial"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Leave,
    ::testing::Values(LeaveCase{"Restart", false, [](AdPolicy& f) { f.gui().click_Restart(); }},
                      LeaveCase{"ToLevels", false, [](AdPolicy& f) { f.gui().click_ToLevels(); }},
                      LeaveCase{"Resume", false,
                                [](AdPolicy& f) {
                                    f.gui().click_Pause();
                                    f.device.calls.clear();
                                    f.gui().click_UnPause();
                                }},
                      LeaveCase{"TwoPlayerMenu", true,
                                [](AdPolicy&) { SoloModeManager::Instance.get()->click_Menu(); }}),
    testing_support::CaseName{});

// The revive offer: with the ad component the player is back at once and the offer is gone.
struct Revive : AdPolicy {
    engine::GameObject* offer = nullptr;
    engine::Button* reviveButton = nullptr;

    Revive() {
        options.endless = true;
        engine.scenes().add("Endless", [this](engine::Engine& e) {
            match_test::buildStage(e, options);
            offer = e.createObject("ReviveOffer");
            reviveButton = e.createObject("btnRellumAds", offer)->addComponent<engine::Button>();
            e.findObjectOfType<GUIManager>(true)->btnRellumAds = reviveButton;
        });
    }
    RellumAds* ads = nullptr;

    // Plays the endless stage to its end screen, with the ad component in the scene or not.
    void lose(bool withAds) {
        ASSERT_TRUE(engine.loadSceneNow("Endless"));
        if (withAds) ads = engine.createObject("RellumAds")->addComponent<RellumAds>();
        engine.frame();
        gui().SkipMission();
        releaseFight();
        BadLogic::lose = true;
        gui().OnLose();
        engine.frame();
    }
};

TEST_F(Revive, OfferRevivesAtOnceThroughTheAdComponent) {
    lose(true);
    ASSERT_TRUE(BadLogic::pause);
    reviveButton->submit();
    EXPECT_FALSE(BadLogic::lose);
    EXPECT_FALSE(BadLogic::pause);
    EXPECT_EQ(timeScale(), match_test::kNormalSpeed);
    EXPECT_FALSE(shown("EndGamePanel"));
    EXPECT_FALSE(offer->activeSelf()) << "the offer is used once per run";
    EXPECT_FALSE(ads->revivePlayer);
}

TEST_F(Revive, WithoutTheAdComponentTheOfferDoesNothing) {
    lose(false);
    gui().showRellumAds();
    EXPECT_TRUE(BadLogic::lose);
    EXPECT_TRUE(offer->activeSelf());
}

// Showing an ad that is not for the revive changes nothing.
TEST_F(Revive, AdWithoutTheReviveFlagLeavesTheFightAlone) {
    lose(true);
    ads->ShowAd("zone");
    EXPECT_TRUE(BadLogic::lose);
    EXPECT_TRUE(shown("EndGamePanel"));
}

}  // namespace
