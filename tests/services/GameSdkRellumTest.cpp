// The SDK bridge's stand-in: one "Sdk" object that survives scene loads, its log lines, and
// the toast that a message shows and fades out again on real time.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"
#include "services/GameSdkRellum.h"
#include "settings/Languages.h"
#include "settings/Localization1.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"

namespace {

// The length of frame that runFor assumes when it turns seconds into a number of frames.
constexpr double kFrame = 1.0 / 60.0;

// Members are destroyed in reverse order, so the engine and its objects go before the statics
// guard declared above it.
struct SdkBridge : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    engine::Engine engine;

    SdkBridge() {
        engine.scenes().add("First", [](engine::Engine& e) { e.createObject("FirstThing"); });
        engine.scenes().add("Second", [](engine::Engine& e) { e.createObject("SecondThing"); });
        engine.loadSceneNow("First");
        // Marks the language as chosen and the table as loaded, but leaves the table empty, so the
        // texts found are those a test adds with Set.
        Languages::isInitLanguages = true;
        Localization1::localizationLoaded = true;
        Localization1::dictionary = {};
    }
    // Looks the toast up afresh on each call and gives null while there is no Sdk object, so a
    // test can ask before the bridge exists.
    engine::GameObject* toast() { return engine.find("Sdk") ? engine.find("Sdk")->findChild("Toast") : nullptr; }
    // Runs frames until `seconds` of real time have passed.
    void runFor(double seconds) { engine.runFrames(static_cast<int>(seconds / kFrame) + 1); }
};

TEST_F(SdkBridge, OneSdkObjectOutlivesSceneLoads) {
    GameSdkRellum& first = GameSdkRellum::Instance(engine);
    ASSERT_NE(engine.find("Sdk"), nullptr);
    engine.loadSceneNow("Second");
    engine.frame();
    // Shows that the load really cleared the first scene; otherwise the Sdk object still being
    // there would prove nothing.
    EXPECT_EQ(engine.find("FirstThing"), nullptr);
    EXPECT_EQ(&GameSdkRellum::Instance(engine), &first);
    EXPECT_EQ(engine.findObjectsOfType<GameSdkRellum>().size(), 1u);
}

TEST_F(SdkBridge, ScoreSubmissionWritesItsLine) {
    GameSdkRellum::Instance(engine).submitScoreToRank(1, 12);
    EXPECT_TRUE(engine::Log::contains("提交数据到游戏排行榜 分数:12"));
}

TEST_F(SdkBridge, MessageShowsLocalizedThenFadesOutOnRealTime) {
    Localization1::Set("金币不足，无法解锁！！！", "Not enough coins");
    GameSdkRellum& sdk = GameSdkRellum::Instance(engine);
    // A frame runs before the toast is looked up. It is then present but inactive until a message
    // comes.
    engine.frame();
    ASSERT_NE(toast(), nullptr);
    EXPECT_FALSE(toast()->activeSelf());
    engine.time().setTimeScale(0.0f);  // a paused game still shows and clears its messages

    sdk.showGameMessage("金币不足，无法解锁！！！");
    // The log line holds the message as it was passed in, while the toast shows its localized
    // text.
    EXPECT_TRUE(engine::Log::contains("提示信息:金币不足，无法解锁！！！"));
    EXPECT_TRUE(toast()->activeSelf());
    EXPECT_EQ(toast()->findChild("txtToast")->getComponent<engine::Text>()->text(), "Not enough coins");
    auto* effect = toast()->getComponent<engine::UiEffect>();
    // The waits follow the toast's phases in turn: showing, staying up, hiding. runFor adds one
    // frame because the cast drops any fraction, so each wait reaches the end of its phase.
    runFor(effect->showSeconds);
    EXPECT_EQ(effect->phase(), engine::UiEffect::Phase::Idle);
    EXPECT_FLOAT_EQ(toast()->getComponent<engine::RectTransform>()->alpha, 1.0f);

    runFor(sdk.toastSeconds);
    EXPECT_EQ(effect->phase(), engine::UiEffect::Phase::Hiding);
    runFor(effect->hideSeconds);
    EXPECT_FALSE(toast()->activeSelf());
}

// A second message while one shows restarts the toast's time on screen.
TEST_F(SdkBridge, NewMessageKeepsTheToastUpForItsOwnTime) {
    GameSdkRellum& sdk = GameSdkRellum::Instance(engine);
    // The lambda runs a frame first, so that the toast is there when it is dereferenced.
    auto* effect = [&] {
        engine.frame();
        return toast()->getComponent<engine::UiEffect>();
    }();
    sdk.showGameMessage("first");
    // Stops half a second before the first message's time on screen would run out.
    runFor(effect->showSeconds + sdk.toastSeconds - 0.5);
    sdk.showGameMessage("second");
    // This second runs past the moment when the first message would have begun to hide. A toast
    // that is still up and not hiding shows that its time was restarted.
    runFor(1.0);
    EXPECT_TRUE(toast()->activeSelf());
    EXPECT_NE(effect->phase(), engine::UiEffect::Phase::Hiding);
    EXPECT_EQ(toast()->findChild("txtToast")->getComponent<engine::Text>()->text(), "second");
    // Covers a full show, stay and hide counted from here, which is longer than the second message
    // has left.
    runFor(effect->showSeconds + sdk.toastSeconds + effect->hideSeconds);
    EXPECT_FALSE(toast()->activeSelf());
}

}  // namespace
