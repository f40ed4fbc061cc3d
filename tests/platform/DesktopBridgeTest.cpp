// The desktop device bridge and its hook into the engine: calls are recorded with their
// arguments; messages wait for the start of the next frame and reach the MessageTarget
// components of the active object they name, from any thread and across scene loads; what
// cannot be delivered is one warning and nothing else.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopBridge.h"
#include "engine/platform/DeviceBridgeHook.h"
#include "tests/engine/TestEngine.h"
#include "tests/platform/RecordingTarget.h"
#include "tests/support/CaseName.h"

using namespace engine;

namespace {

using Receiver = testing_support::RecordingTarget;

// Posts one message from its per-frame call, once.
struct Poster : Component {
    DeviceBridge* bridge;
    explicit Poster(DeviceBridge* b) : bridge(b) {}
    void update() override {
        if (!bridge) return;
        bridge->post({"Sdk", "ping", "from-update"});
        bridge = nullptr;
    }
};

// Posts one message while it is torn down (a scene load unloading its scene).
struct PostOnDestroy : Component {
    DeviceBridge* bridge;
    explicit PostOnDestroy(DeviceBridge* b) : bridge(b) {}
    void onDestroy() override { bridge->post({"Sdk", "ping", "during-load"}); }
};

class DesktopBridgeTest : public ::testing::Test {
protected:
    // Declared before the engine, which reads it in every frame.
    DesktopBridge bridge;
    Engine engine;
    testing_support::QuietLog quiet;
    std::vector<std::string> trace;

    DesktopBridgeTest() { connectDeviceBridge(engine, bridge); }

    Receiver* makeReceiver(const std::string& name, const std::string& label) {
        return engine.createObject(name)->addComponent<Receiver>(&trace, label);
    }
    std::vector<std::string> warnings() const {
        std::vector<std::string> out;
        for (const LogLine& line : Log::lines()) {
            if (line.level == LogLevel::Warning) out.push_back(line.text);
        }
        return out;
    }
};

TEST_F(DesktopBridgeTest, IsTheEngineServiceWithoutAnActivity) {
    EXPECT_EQ(engine.service<DeviceBridge>(), &bridge);
    EXPECT_FALSE(bridge.hasActivity());
}

TEST_F(DesktopBridgeTest, RecordsEveryCallWithItsArgumentsAndHandsItToTheHook) {
    const std::vector<BridgeArg> none;
    const std::vector<BridgeArg> two{BridgeArg{3}, BridgeArg{250}};
    const std::vector<BridgeArg> mixed{BridgeArg{true}, BridgeArg{0.5f}, BridgeArg{std::string("Saved")}};
    EXPECT_FALSE(bridge.call("initSdk", none)) << "no activity and no stand-in: the call goes nowhere";

    std::vector<std::string> seen;
    bridge.onCall = [&](std::string_view method, std::span<const BridgeArg> args) {
        seen.push_back(describeBridgeCall(method, args));
        return true;
    };
    EXPECT_TRUE(bridge.call("submitScoreToRank", two));
    EXPECT_TRUE(bridge.call("mixed", mixed));

    ASSERT_EQ(bridge.calls().size(), 3u);
    EXPECT_EQ(bridge.calls()[0].method, "initSdk");
    EXPECT_TRUE(bridge.calls()[0].args.empty());
    EXPECT_EQ(bridge.calls()[1].method, "submitScoreToRank");
    EXPECT_EQ(bridge.calls()[1].args, two);
    EXPECT_EQ(bridge.calls()[2].args, mixed);
    EXPECT_EQ(seen, (std::vector<std::string>{"submitScoreToRank(3, 250)", "mixed(true, 0.5, \"Saved\")"}));
}

// An answer the stand-in posts from inside a call arrives at the next frame's start.
TEST_F(DesktopBridgeTest, AnswerPostedFromACallArrivesNextFrame) {
    makeReceiver("Sdk", "sdk");
    bridge.onCall = [&](std::string_view, std::span<const BridgeArg>) {
        bridge.post({"Sdk", "ping", "answer"});
        return true;
    };
    engine.frame();
    bridge.call("showRewardVideo", {});
    EXPECT_EQ(trace, (std::vector<std::string>{"sdk@1 update"}));
    engine.frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"sdk@1 update", "sdk@2 ping answer", "sdk@2 update"}));
}

TEST_F(DesktopBridgeTest, MessagePostedInAFrameArrivesAtTheStartOfTheNext) {
    makeReceiver("Sdk", "sdk");
    engine.createObject("poster")->addComponent<Poster>(&bridge);
    bridge.post({"Sdk", "setCoins", "40"});
    engine.runFrames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"sdk@1 coins 40", "sdk@1 update", "sdk@2 ping from-update",
                                               "sdk@2 update"}));
    EXPECT_TRUE(warnings().empty());
}

TEST_F(DesktopBridgeTest, MessagesFromOtherThreadsArriveInTheirOrder) {
    makeReceiver("Sdk", "sdk");
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < kEach; ++i) bridge.post({"Sdk", "ping", std::to_string(t) + ":" + std::to_string(i)});
        });
    }
    for (std::thread& thread : threads) thread.join();
    engine.frame();

    std::vector<int> next(kThreads, 0);
    int delivered = 0;
    for (const std::string& line : trace) {
        if (line.rfind("sdk@1 ping ", 0) != 0) continue;
        std::string body = line.substr(11);
        int t = std::stoi(body.substr(0, body.find(':')));
        int i = std::stoi(body.substr(body.find(':') + 1));
        EXPECT_EQ(i, next[t]) << "thread " << t << " out of order";
        next[t] = i + 1;
        ++delivered;
    }
    EXPECT_EQ(delivered, kThreads * kEach);
}

// Every MessageTarget on the object hears the message; one taking it is enough.
TEST_F(DesktopBridgeTest, EveryTargetOnTheObjectHearsIt) {
    GameObject* sdk = engine.createObject("Sdk");
    sdk->addComponent<Receiver>(&trace, "a");
    sdk->addComponent<Receiver>(&trace, "b");
    bridge.post({"Sdk", "ping", "x"});
    engine.frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"a@1 ping x", "b@1 ping x", "a@1 update", "b@1 update"}));
}

// Messages posted while a scene load tears one scene down and builds the next reach, at the
// first frame after it, the object of the new scene and one that survived the load.
TEST_F(DesktopBridgeTest, MessagesPostedDuringASceneLoadReachTheSceneAfterIt) {
    engine.scenes().add("First", [this](Engine& e) {
        e.createObject("Sdk")->addComponent<Receiver>(&trace, "old");
        e.createObject("leaving")->addComponent<PostOnDestroy>(&bridge);
        GameObject* keeper = e.createObject("Keeper");
        keeper->addComponent<Receiver>(&trace, "keeper");
        keeper->markDontDestroyOnLoad();
    });
    engine.scenes().add("Second", [this](Engine& e) {
        e.createObject("Sdk")->addComponent<Receiver>(&trace, "new");
        bridge.post({"Keeper", "ping", "while-building"});
    });
    ASSERT_TRUE(engine.loadSceneNow("First"));
    engine.frame();
    trace.clear();
    ASSERT_TRUE(engine.loadScene("Second"));
    engine.frame();  // the load happens at this frame's end
    EXPECT_EQ(trace, (std::vector<std::string>{"old@2 update", "keeper@2 update"}));
    trace.clear();
    engine.frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"new@3 ping during-load", "keeper@3 ping while-building",
                                               "keeper@3 update", "new@3 update"}));
    EXPECT_TRUE(warnings().empty());
}

struct BadMessage {
    const char* name;
    BridgeMessage message;
    const char* warningFragment;
};

const BadMessage kBadMessages[] = {
    {"NoSuchObject", {"Nobody", "ping", "x"}, "no active object named 'Nobody'"},
    {"InactiveObject", {"Asleep", "ping", "x"}, "no active object named 'Asleep'"},
    {"ObjectWithoutTargets", {"Plain", "ping", "x"}, "nothing on 'Plain' takes"},
    {"UnknownMethod", {"Sdk", "explode", ""}, "Sdk.explode(\"\")"},
    {"ArgumentThatDoesNotFit", {"Sdk", "setCoins", "many"}, "Sdk.setCoins(\"many\")"},
};

class DesktopBridgeBadMessage : public DesktopBridgeTest, public ::testing::WithParamInterface<BadMessage> {};

// A message that cannot be delivered is one warning line; the messages around it still arrive.
TEST_P(DesktopBridgeBadMessage, IsOneWarningAndTheRestArrive) {
    makeReceiver("Sdk", "sdk");
    engine.createObject("Plain");
    engine.createObject("Asleep")->addComponent<Receiver>(&trace, "asleep");
    engine.find("Asleep")->setActive(false);
    bridge.post({"Sdk", "ping", "before"});
    bridge.post(GetParam().message);
    bridge.post({"Sdk", "ping", "after"});
    engine.frame();

    EXPECT_EQ(trace, (std::vector<std::string>{"sdk@1 ping before", "sdk@1 ping after", "sdk@1 update"}));
    std::vector<std::string> lines = warnings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(GetParam().warningFragment), std::string::npos) << lines[0];
    engine.frame();
    EXPECT_EQ(warnings().size(), 1u) << "a dropped message is not tried again";
}

INSTANTIATE_TEST_SUITE_P(Rows, DesktopBridgeBadMessage, ::testing::ValuesIn(kBadMessages), testing_support::CaseName{});

// A warning from another thread (a message the device side could not read) is logged at the
// next frame's start, on the main thread.
TEST_F(DesktopBridgeTest, WarningFromAnotherThreadIsLoggedAtTheNextFrame) {
    std::thread([this] { bridge.postWarning("the method name is not text"); }).join();
    EXPECT_TRUE(warnings().empty());
    engine.frame();
    std::vector<std::string> lines = warnings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("the method name is not text"), std::string::npos);
}

}  // namespace
