// The report's running lists stay bounded in a long run: "sounds" and "sdk" keep the first
// 1000 entries, and "soundsTotal" and "sdkTotal" count every clip started and every device
// call made.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/RunReport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/DesktopBridge.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

// Each test builds its own GameSession from these options and steps it by hand, so the engine's
// counters can be read between frames.
struct ReportLists : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    Options options;
    void SetUp() override {
        options.dataDir = folder.path().string();
        options.scene = "Classic_1";
        options.autoplay = true;
    }
};

}  // namespace

TEST_F(ReportLists, AShortRunListsAndCountsEverything) {
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    for (int i = 0; i < 400; ++i) session.frame();
    json report = buildReport(session.engine(), 400);
    // Without a first sound the equality below could hold as 0 == 0 and show nothing.
    ASSERT_FALSE(report["sounds"].empty()) << "the countdown sounds";
    EXPECT_EQ(report["soundsTotal"], report["sounds"].size());
    EXPECT_EQ(report["sdkTotal"], report["sdk"].size());
}

TEST_F(ReportLists, ALongRunKeepsTheFirstEntriesAndCountsThemAll) {
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    session.frame();
    engine::Engine& engine = session.engine();
    engine::AudioSystem& audio = engine::AudioSystem::of(engine);
    // The service is registered under the DeviceBridge interface, but the call list and its count
    // belong to the desktop class; the cast gives null for any other bridge.
    auto* bridge = dynamic_cast<engine::DesktopBridge*>(engine.service<engine::DeviceBridge>());
    ASSERT_NE(bridge, nullptr);
    // The session may have started sounds and made calls already, so the totals are checked
    // against these starting counts.
    const std::uint64_t soundsBefore = audio.startedCount();
    const std::uint64_t callsBefore = bridge->callCount();
    const engine::AudioClip* tick = audio.addSilentClip("tick", 0.1);
    const std::vector<engine::BridgeArg> args{engine::BridgeArg{7}};
    // With a limit of 1000 this is 2003: well past the limit, and no multiple of it, so a total
    // that stopped at or wrapped round the limit would not match.
    constexpr std::uint64_t kMore = 2 * engine::AudioSystem::kMaxRecorded + 3;
    for (std::uint64_t i = 0; i < kMore; ++i) {
        audio.noteStarted(*tick);
        bridge->call("ping", args);
    }
    EXPECT_EQ(audio.started().size(), engine::AudioSystem::kMaxRecorded);
    EXPECT_EQ(bridge->calls().size(), engine::DesktopBridge::kMaxRecorded);

    // No frame runs between the starting counts and this report, so the loop's entries are the
    // only ones added and the totals can be compared exactly.
    json report = buildReport(engine, 1);
    ASSERT_EQ(report["sounds"].size(), engine::AudioSystem::kMaxRecorded);
    // Start-up leaves room in the list, so the loop fills the last slot.
    EXPECT_EQ(report["sounds"].back()["clip"], "tick");
    EXPECT_EQ(report["soundsTotal"], soundsBefore + kMore);
    ASSERT_EQ(report["sdk"].size(), engine::DesktopBridge::kMaxRecorded);
    EXPECT_EQ(report["sdk"].back()["method"], "ping");
    EXPECT_EQ(report["sdkTotal"], callsBefore + kMore);
}
