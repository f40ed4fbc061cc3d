// Every game run has a device bridge: the session's own desktop bridge, or the device's when
// one is given (the Android entry gives the activity's). Either one is the engine's service,
// and its messages reach the scene at the session's next frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/platform/DesktopBridge.h"
#include "tests/engine/TestEngine.h"
#include "tests/platform/RecordingTarget.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace {

class SessionBridgeTest : public ::testing::Test {
protected:
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    Options options;
    std::vector<std::string> trace;

    SessionBridgeTest() {
        options.dataDir = folder.path().string();
        options.scene = "Arena";
    }

    void expectDelivery(GameSession& session, engine::DeviceBridge& bridge) {
        ASSERT_TRUE(session.ok());
        EXPECT_EQ(session.engine().service<engine::DeviceBridge>(), &bridge);
        session.engine().createObject("Probe")->addComponent<testing_support::RecordingTarget>(&trace, "probe");
        bridge.post({"Probe", "ping", "hello"});
        ASSERT_TRUE(session.frame());
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace.front(), "probe@1 ping hello");
    }
};

TEST_F(SessionBridgeTest, HeadlessRunHasItsOwnDesktopBridge) {
    GameSession session(options, true, nullptr);
    expectDelivery(session, session.bridge());
}

TEST_F(SessionBridgeTest, GivenDeviceBridgeTakesThePlaceOfTheDesktopOne) {
    engine::DesktopBridge device;  // stands in for the activity's bridge
    GameSession session(options, true, nullptr, &device);
    expectDelivery(session, device);
    session.bridge().post({"Probe", "ping", "unheard"});
    ASSERT_TRUE(session.frame());
    for (const std::string& line : trace) EXPECT_EQ(line.find("unheard"), std::string::npos) << line;
}

}  // namespace
