// The JNI device bridge against a real Java VM and the stand-in activity (RecordingHost):
// every SDK method reaches the activity with its arguments; refused calls are a warning and
// false with no Java exception left behind; messages from Java, on its main thread or another,
// reach the named object's targets at the next frame and never before; unreadable or
// undeliverable messages are one warning each.
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceBridgeHook.h"
#include "engine/platform/jni/JniBridge.h"
#include "tests/engine/TestEngine.h"
#include "tests/platform/RecordingTarget.h"
#include "tests/platform/jni/TestJvm.h"
#include "tests/support/CaseName.h"

using namespace engine;
using testing_support::TestJvm;

namespace {

// Java strings from the test: Latin text, or raw UTF-16 units (to make a lone surrogate).
jstring javaString(const char* text) { return text ? TestJvm::env().NewStringUTF(text) : nullptr; }
jstring javaUnits(const std::u16string& units) {
    return TestJvm::env().NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJava(jstring text) {
    JNIEnv& env = TestJvm::env();
    const char* chars = env.GetStringUTFChars(text, nullptr);
    std::string out(chars);
    env.ReleaseStringUTFChars(text, chars);
    return out;
}

// Frees the Java references a test makes on the main thread, which never returns to Java.
struct TestLocalFrame {
    JNIEnv& env;
    explicit TestLocalFrame(JNIEnv& e) : env(e) { env.PushLocalFrame(64); }
    ~TestLocalFrame() { env.PopLocalFrame(nullptr); }
    TestLocalFrame(const TestLocalFrame&) = delete;
    TestLocalFrame& operator=(const TestLocalFrame&) = delete;
};

class JniBridgeTest : public ::testing::Test {
protected:
    JNIEnv& env = TestJvm::env();
    TestLocalFrame localFrame{env};
    jclass hostClass = env.FindClass("com/splitfall/bridge/RecordingHost");
    jobject host = hostClass ? env.NewObject(hostClass, env.GetMethodID(hostClass, "<init>", "()V")) : nullptr;
    testing_support::QuietLog quiet;
    std::unique_ptr<JniBridge> bridge = std::make_unique<JniBridge>(TestJvm::vm(), host);
    Engine engine;
    std::vector<std::string> trace;

    JniBridgeTest() { connectDeviceBridge(engine, *bridge); }
    ~JniBridgeTest() override {
        // The engine's hook reads the bridge in every frame; no frame runs after this.
        bridge.reset();
    }

    void SetUp() override {
        ASSERT_NE(host, nullptr) << "the stand-in activity is not on the class path";
        ASSERT_TRUE(bridge->messengerAttached());
    }

    std::string hostCalls() {
        auto text = static_cast<jstring>(
            env.CallObjectMethod(host, env.GetMethodID(hostClass, "calls", "()Ljava/lang/String;")));
        if (env.ExceptionCheck()) {
            env.ExceptionDescribe();
            return "(the stand-in threw)";
        }
        std::string out = fromJava(text);
        env.DeleteLocalRef(text);
        return out;
    }
    void send(jstring object, jstring method, jstring argument, bool fromThread = false) {
        const char* name = fromThread ? "sendFromThread" : "send";
        jmethodID sender =
            env.GetMethodID(hostClass, name, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        env.CallVoidMethod(host, sender, object, method, argument);
        if (env.ExceptionCheck()) env.ExceptionDescribe();
        ASSERT_FALSE(env.ExceptionCheck());
    }
    void send(const char* object, const char* method, const char* argument, bool fromThread = false) {
        send(javaString(object), javaString(method), javaString(argument), fromThread);
    }
    std::vector<std::string> warnings() const {
        std::vector<std::string> out;
        for (const LogLine& line : Log::lines()) {
            if (line.level == LogLevel::Warning) out.push_back(line.text);
        }
        return out;
    }
};

struct SdkCall {
    const char* name;
    const char* method;
    std::vector<BridgeArg> args;
    const char* recorded;
};

const SdkCall kSdkCalls[] = {
    {"initSdk", "initSdk", {}, "initSdk()"},
    {"showInterstitial", "showInterstitial", {0}, "showInterstitial(0)"},
    {"showRewardVideo", "showRewardVideo", {}, "showRewardVideo()"},
    {"showBanner", "showBanner", {}, "showBanner()"},
    {"hideBanner", "hideBanner", {}, "hideBanner()"},
    {"setBannerAlignType", "setBannerAlignType", {4}, "setBannerAlignType(4)"},
    {"openRank", "openRank", {}, "openRank()"},
    {"submitScoreToRank", "submitScoreToRank", {1, 37}, "submitScoreToRank(1, 37)"},
    {"openMoreGames", "openMoreGames", {}, "openMoreGames()"},
    {"openReteGame", "openReteGame", {}, "openReteGame()"},
    {"showToastMsg", "showToastMsg", {std::string("\xE9\x87\x91\xE5\xB8\x81\xE4\xB8\x8D\xE8\xB6\xB3")},
     "showToastMsg(\xE9\x87\x91\xE5\xB8\x81\xE4\xB8\x8D\xE8\xB6\xB3)"},
    {"BooleanAndFloat", "takeFlags", {true, 0.25f}, "takeFlags(true, 0.25)"},
};

class JniBridgeSdkCall : public JniBridgeTest, public ::testing::WithParamInterface<SdkCall> {};

TEST_P(JniBridgeSdkCall, ReachesTheActivityWithItsArguments) {
    EXPECT_TRUE(bridge->hasActivity());
    EXPECT_TRUE(bridge->call(GetParam().method, GetParam().args));
    EXPECT_EQ(hostCalls(), GetParam().recorded);
    EXPECT_TRUE(warnings().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, JniBridgeSdkCall, ::testing::ValuesIn(kSdkCalls), testing_support::CaseName{});

struct RefusedCall {
    const char* name;
    const char* method;
    std::vector<BridgeArg> args;
    const char* warningFragment;
};

const RefusedCall kRefusedCalls[] = {
    {"UnknownMethod", "noSuchMethod", {}, "has no method noSuchMethod()V"},
    {"WrongArguments", "showInterstitial", {std::string("0")}, "has no method showInterstitial(Ljava/lang/String;)V"},
    {"JavaException", "explode", {}, "java.lang.IllegalStateException: the stand-in SDK failed"},
    {"ArgumentNotUtf8", "showToastMsg", {std::string("coins \xFF")}, "argument 1 is not well-formed UTF-8"},
};

class JniBridgeRefusedCall : public JniBridgeTest, public ::testing::WithParamInterface<RefusedCall> {};

// A refused call is one warning and false; nothing is left pending in Java, and the next call
// goes through.
TEST_P(JniBridgeRefusedCall, IsAWarningAndFalse) {
    EXPECT_FALSE(bridge->call(GetParam().method, GetParam().args));
    EXPECT_FALSE(env.ExceptionCheck());
    std::vector<std::string> lines = warnings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(GetParam().warningFragment), std::string::npos) << lines[0];
    EXPECT_TRUE(bridge->call("openRank", {}));
    EXPECT_EQ(hostCalls(), "openRank()");
}

INSTANTIATE_TEST_SUITE_P(Rows, JniBridgeRefusedCall, ::testing::ValuesIn(kRefusedCalls), testing_support::CaseName{});

// A thread the Java VM has not seen is attached for the call (and let go after it).
TEST_F(JniBridgeTest, CallsFromAnotherThreadReachTheActivity) {
    bool called = false;
    std::thread([&] { called = bridge->call("submitScoreToRank", std::vector<BridgeArg>{1, 5}); }).join();
    EXPECT_TRUE(called);
    EXPECT_EQ(hostCalls(), "submitScoreToRank(1, 5)");
}

// A call refused on another thread cannot write the main thread's log: its warning comes at
// the next frame.
TEST_F(JniBridgeTest, CallRefusedOnAnotherThreadWarnsAtTheNextFrame) {
    bool called = true;
    std::thread([&] { called = bridge->call("explode", {}); }).join();
    EXPECT_FALSE(called);
    EXPECT_TRUE(warnings().empty());
    engine.frame();
    std::vector<std::string> lines = warnings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Device call explode() failed: java.lang.IllegalStateException"), std::string::npos)
        << lines[0];
}

TEST_F(JniBridgeTest, MessagesFromJavaArriveAtTheNextFrameNeverBefore) {
    engine.createObject("Sdk")->addComponent<testing_support::RecordingTarget>(&trace, "sdk");
    engine.frame();
    trace.clear();
    send("Sdk", "ping", "main-thread");
    send("Sdk", "setCoins", "25", true);
    EXPECT_TRUE(trace.empty()) << "nothing is delivered outside a frame";
    engine.frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"sdk@2 ping main-thread", "sdk@2 coins 25", "sdk@2 update"}));
    EXPECT_TRUE(warnings().empty());
}

// Text beyond Latin (here a character outside the 16-bit plane) comes over unchanged.
TEST_F(JniBridgeTest, MessageTextComesOverUnchanged) {
    engine.createObject("Sdk")->addComponent<testing_support::RecordingTarget>(&trace, "sdk");
    send(javaString("Sdk"), javaString("ping"), javaUnits(u"\u91D1\U0001F3AE"));
    engine.frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"sdk@1 ping \xE9\x87\x91\xF0\x9F\x8E\xAE", "sdk@1 update"}));
}

struct BadMessage {
    const char* name;
    std::u16string object;
    std::u16string method;
    std::u16string argument;
    bool fromThread;
    const char* warningFragment;
};

// An empty field below stands for a Java null.
const BadMessage kBadMessages[] = {
    {"UnknownObject", u"Nobody", u"ping", u"x", false, "no active object named 'Nobody'"},
    {"UnknownMethod", u"Sdk", u"explode", u"x", false, "Sdk.explode(\"x\")"},
    {"MalformedArgument", u"Sdk", u"setCoins", u"many", true, "Sdk.setCoins(\"many\")"},
    {"NullObject", u"", u"ping", u"x", false, "the object name is null"},
    {"NullMethodFromAnotherThread", u"Sdk", u"", u"x", true, "the method name is null (object 'Sdk', method ?)"},
    {"NullArgument", u"Sdk", u"ping", u"", false, "the argument is null (object 'Sdk', method 'ping')"},
    {"LoneSurrogate", u"Sdk", std::u16string{u'p', char16_t(0xD800)}, u"x", true, "the method name is not well-formed"},
};

class JniBridgeBadMessage : public JniBridgeTest, public ::testing::WithParamInterface<BadMessage> {};

TEST_P(JniBridgeBadMessage, IsOneWarningAtTheNextFrame) {
    engine.createObject("Sdk")->addComponent<testing_support::RecordingTarget>(&trace, "sdk");
    auto field = [](const std::u16string& units) { return units.empty() ? nullptr : javaUnits(units); };
    const BadMessage& row = GetParam();
    send(field(row.object), field(row.method), field(row.argument), row.fromThread);
    send("Sdk", "ping", "after");
    EXPECT_TRUE(warnings().empty()) << "the warning waits for the frame";
    engine.frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"sdk@1 ping after", "sdk@1 update"}));
    std::vector<std::string> lines = warnings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(row.warningFragment), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Rows, JniBridgeBadMessage, ::testing::ValuesIn(kBadMessages), testing_support::CaseName{});

// Once the bridge is gone the activity's messenger goes quiet instead of reaching freed memory.
TEST_F(JniBridgeTest, MessengerGoesQuietWhenTheBridgeIsGone) {
    jmethodID hasMessenger = env.GetMethodID(hostClass, "hasMessenger", "()Z");
    EXPECT_TRUE(env.CallBooleanMethod(host, hasMessenger));
    ASSERT_FALSE(env.ExceptionCheck());
    bridge.reset();
    EXPECT_FALSE(env.CallBooleanMethod(host, hasMessenger));
    ASSERT_FALSE(env.ExceptionCheck());
    send("Sdk", "ping", "late");
    send("Sdk", "ping", "late", true);
}

// An activity that cannot take a messenger still takes calls; a warning says nothing comes back.
TEST_F(JniBridgeTest, ActivityWithoutAMessengerStillTakesCalls) {
    jclass listClass = env.FindClass("java/util/ArrayList");
    jobject list = env.NewObject(listClass, env.GetMethodID(listClass, "<init>", "()V"));
    Log::clear();
    JniBridge plain(TestJvm::vm(), list);
    EXPECT_FALSE(plain.messengerAttached());
    std::vector<std::string> lines = warnings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no messages can come back"), std::string::npos) << lines[0];
    EXPECT_TRUE(plain.call("clear", {}));
}

// An activity that keeps the messenger and then fails its attach: the bridge lets go of the
// messenger at once, so that a late message finds it quiet instead of a bridge that is gone.
TEST_F(JniBridgeTest, AFailedAttachLeavesTheKeptMessengerQuiet) {
    jclass throwingClass = env.FindClass("com/splitfall/bridge/ThrowingAttachHost");
    ASSERT_NE(throwingClass, nullptr);
    jobject throwing = env.NewObject(throwingClass, env.GetMethodID(throwingClass, "<init>", "()V"));
    jmethodID hasMessenger = env.GetMethodID(throwingClass, "hasMessenger", "()Z");
    Log::clear();
    auto broken = std::make_unique<JniBridge>(TestJvm::vm(), throwing);
    EXPECT_FALSE(broken->messengerAttached());
    std::vector<std::string> lines = warnings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("the activity's attachMessenger failed"), std::string::npos) << lines[0];
    EXPECT_FALSE(env.CallBooleanMethod(throwing, hasMessenger)) << "the kept messenger no longer carries the bridge";
    ASSERT_FALSE(env.ExceptionCheck());
    broken.reset();
    jmethodID sender =
        env.GetMethodID(throwingClass, "send", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    env.CallVoidMethod(throwing, sender, javaString("Sdk"), javaString("ping"), javaString("late"));
    EXPECT_FALSE(env.ExceptionCheck());
}

TEST_F(JniBridgeTest, NoActivityMeansNoCalls) {
    Log::clear();
    JniBridge none(TestJvm::vm(), nullptr);
    EXPECT_FALSE(none.hasActivity());
    EXPECT_FALSE(none.call("initSdk", {}));
}

}  // namespace
