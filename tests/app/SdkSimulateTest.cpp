// --sdk-simulate on a headless run: the desktop bridge's calls get the SDK's answers. An end
// of fight shows the simulated interstitial, which closes by itself later; a rewarded video's
// callback runs once, 1.5 real seconds after it was asked for, and never with
// --sdk-simulate=fail. Messages that arrive while a scene loads reach the surviving "Sdk",
// and the report lists the calls in order. Fight scenes share one "Sdk" and one revive ad
// component however often they load, and menus one ad controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/RunReport.h"
#include "modes/GUIManager.h"
#include "services/GameSdkRellum.h"
#include "services/SimulatedSdk.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace {

// The options of a headless run with these extra arguments; -1 when they parse.
int parse(std::vector<std::string> extra, Options& options) {
    std::vector<std::string> args = {"splitfall", "--headless"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    return parseOptions(static_cast<int>(argv.size()), argv.data(), options);
}

TEST(SdkSimulateOption, ReadsTheVideoOutcome) {
    testing_support::QuietLog quiet;
    Options plain;
    EXPECT_EQ(parse({}, plain), -1);
    EXPECT_EQ(plain.sdkSimulate, "");
    Options watch;
    EXPECT_EQ(parse({"--sdk-simulate"}, watch), -1);
    EXPECT_EQ(watch.sdkSimulate, "watch");
    Options fail;
    EXPECT_EQ(parse({"--sdk-simulate=fail"}, fail), -1);
    EXPECT_EQ(fail.sdkSimulate, "fail");
    Options bad;
    EXPECT_NE(parse({"--sdk-simulate=maybe"}, bad), -1);
}

struct SimulatedRun : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder data;
    Options options;

    SimulatedRun() {
        options.dataDir = data.path().string();
        options.scene = "Classic_1";
        options.sdkSimulate = "watch";
    }
    double now(GameSession& s) { return s.engine().time().realtimeSinceStartup(); }
    void runFor(GameSession& s, double seconds) {
        const double until = now(s) + seconds;
        while (now(s) < until) s.frame();
    }
    GameSdkRellum& sdk(GameSession& s) { return GameSdkRellum::Instance(s.engine()); }
};

TEST_F(SimulatedRun, FightEndShowsTheInterstitialThatClosesLater) {
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    runFor(session, 1.0);
    ASSERT_NE(GUIManager::Instance.get(), nullptr);
    GUIManager::Instance.get()->OnLose();
    runFor(session, GUIManager::kAdmobDelay - 0.05);
    EXPECT_EQ(session.engine().find("adsImg"), nullptr) << "not before half a real second";
    runFor(session, 0.1);
    EXPECT_NE(session.engine().find("adsImg"), nullptr);
    runFor(session, SimulatedSdk::kInterstitialSeconds);
    EXPECT_EQ(session.engine().find("adsImg"), nullptr) << "an unattended run goes on";
    const nlohmann::json report = buildReport(session.engine(), 0);
    EXPECT_EQ(report["sdk"], nlohmann::json::parse(R"([{"method": "showInterstitial", "args": [0]}])"));
}

struct VideoCase {
    const char* name;
    const char* mode;
    int paidAfterDelay;
};

class SimulatedVideo : public SimulatedRun, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(SimulatedVideo, CallbackRunsOnceAfterTheDelayUnlessVideosFail) {
    options.sdkSimulate = GetParam().mode;
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    session.frame();
    int paid = 0;
    sdk(session).showVideoAds("coins", [&] { ++paid; });
    runFor(session, SimulatedSdk::kVideoSeconds - 0.05);
    EXPECT_EQ(paid, 0) << "the video is still playing";
    runFor(session, 0.1);
    EXPECT_EQ(paid, GetParam().paidAfterDelay);
    runFor(session, 10.0);
    EXPECT_EQ(paid, GetParam().paidAfterDelay) << "once at most";
}

INSTANTIATE_TEST_SUITE_P(Table, SimulatedVideo,
                         ::testing::Values(VideoCase{"Watched", "watch", 1}, VideoCase{"NotFinished", "fail", 0}),
                         testing_support::CaseName{});

// The answer is posted while a new scene is loading; it reaches the "Sdk" that survived it.
TEST_F(SimulatedRun, AnswerDuringASceneLoadReachesTheSurvivingSdk) {
    options.sdkSimulate.clear();
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    session.frame();
    int paid = 0;
    GameSdkRellum* before = &sdk(session);
    before->showVideoAds("coins", [&] { ++paid; });
    ASSERT_TRUE(session.engine().loadScene("MainMenu"));
    session.bridge().post({"Sdk", "SdkCallVideoSuccess", ""});
    session.frame();
    session.frame();
    EXPECT_EQ(session.engine().activeScene()->name, "MainMenu");
    EXPECT_EQ(&sdk(session), before);
    EXPECT_EQ(paid, 1);
}

TEST_F(SimulatedRun, ScenesKeepOneOfEachAdComponent) {
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    auto live = [&](const char* name) {
        int n = 0;
        for (engine::GameObject* o : session.engine().allObjects()) n += o && o->name() == name ? 1 : 0;
        return n;
    };
    for (const char* scene : {"Classic_1", "MainMenu", "Classic_1"}) {
        ASSERT_TRUE(session.engine().loadScene(scene));
        session.frame();
        session.frame();
        EXPECT_EQ(session.engine().activeScene()->name, scene);
        EXPECT_EQ(live("Sdk"), 1) << scene;
        EXPECT_EQ(live("RellumAds"), 1) << scene;
    }
    ASSERT_TRUE(session.engine().loadScene("MainMenu"));
    session.frame();
    session.frame();
    EXPECT_EQ(live("AdsController"), 1) << "the second menu's controller gave way";
}

}  // namespace
