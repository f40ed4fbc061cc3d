// What the device tells the app, through the runner's scripted "app" events: going to the
// background pauses a running fight as its pause button does and writes every queued save,
// coming back leaves the fight paused, and low memory frees the drawn texts, which draw again.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameSession.h"
#include "app/RunReport.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/OffscreenBackend.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

// The bot's fight of the first level runs from about frame 330 to past frame 700.
constexpr int kFighting = 420;

struct AppLifecycleRun : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    Options options;

    AppLifecycleRun() {
        options.headless = true;
        options.dataDir = (folder / "data").string();
        options.scene = "Classic_1";
        options.autoplay = true;
    }
    void writeInput(const std::string& text) {
        options.inputFile = (folder / "input.json").string();
        std::ofstream(options.inputFile) << text;
    }
    static void runTo(GameSession& session, std::uint64_t frame) {
        while (session.engine().time().frameCount() < frame) ASSERT_TRUE(session.frame());
    }
    static bool panelShown(const json& report, const std::string& name) {
        const json& panels = report["panels"];
        return std::find(panels.begin(), panels.end(), name) != panels.end();
    }
};

}  // namespace

TEST_F(AppLifecycleRun, BackgroundPausesTheFightAndWritesTheSavesForegroundLeavesItPaused) {
    writeInput(R"([{"frame": 421, "app": "background"}, {"frame": 440, "app": "foreground"}])");
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    runTo(session, kFighting);
    json running = buildReport(session.engine(), kFighting);
    ASSERT_FALSE(running["flags"]["pause"]) << "the fight is not running at frame " << kFighting;
    ASSERT_GT(running["timeScale"], 0.0);

    // A save queued just before: the background waits for the writer to write it.
    engine::PlayerPrefs::SetInt("QUEUED_BEFORE_BACKGROUND", 7);
    engine::PlayerPrefs::Save();
    runTo(session, kFighting + 1);
    json paused = buildReport(session.engine(), kFighting + 1);
    EXPECT_TRUE(paused["flags"]["pause"]);
    EXPECT_EQ(paused["timeScale"], 0.0);
    EXPECT_TRUE(panelShown(paused, "PausePanel")) << paused["panels"];
    EXPECT_FALSE(session.store().lastSaveFailed());
    EXPECT_EQ(engine::KeyValueStore(options.dataDir).getInt("QUEUED_BEFORE_BACKGROUND"), 7)
        << "the queued save was not in the file when the background event returned";

    runTo(session, 480);
    json back = buildReport(session.engine(), 480);
    EXPECT_TRUE(back["flags"]["pause"]) << "coming back resumed the fight";
    EXPECT_EQ(back["gameTime"], paused["gameTime"]) << "game time ran while paused";
    EXPECT_TRUE(panelShown(back, "PausePanel"));
    EXPECT_EQ(back["outcome"], paused["outcome"]);
}

// Outside a fight there is nothing to pause: the main menu stays as it is.
TEST_F(AppLifecycleRun, BackgroundInTheMenuPausesNothing) {
    options.scene.clear();
    options.autoplay = false;
    writeInput(R"([{"frame": 30, "app": "background"}])");
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    runTo(session, 29);
    json before = buildReport(session.engine(), 29);
    runTo(session, 31);
    json after = buildReport(session.engine(), 31);
    EXPECT_EQ(after["panels"], before["panels"]);
    EXPECT_EQ(after["scene"], before["scene"]);
}

// Low memory frees every rasterised text and loaded texture at once; the next frame makes
// the texts it draws again.
TEST_F(AppLifecycleRun, LowMemoryEmptiesTheDrawingCachesAndTextStillDraws) {
    writeInput(R"([{"frame": 60, "app": "lowMemory"}])");
    auto backend = std::make_unique<engine::OffscreenBackend>(engine::OutputSize{640, 360});
    const engine::OffscreenBackend* drawing = backend.get();
    ASSERT_TRUE(drawing->ready());
    GameSession session(options, true, std::move(backend));
    ASSERT_TRUE(session.ok());
    const engine::SdlPainter& painter = *drawing->painter();

    runTo(session, 59);
    const std::size_t texts = painter.textCache().size();
    const std::size_t rasterised = painter.textCache().rasterCount();
    ASSERT_GT(texts, 0u);
    runTo(session, 60);
    // Frame 60 drew after the drop: the texts it shows were rasterised again.
    EXPECT_GT(painter.textCache().rasterCount(), rasterised);
    EXPECT_GT(painter.textCache().size(), 0u);
    EXPECT_LE(painter.textCache().size(), texts);

    session.appEvent(AppEvent::LowMemory);
    EXPECT_EQ(painter.textCache().size(), 0u);
    EXPECT_EQ(painter.textures().loadedCount(), 0u);
    EXPECT_EQ(painter.shapeTextures().size(), 0u);
    ASSERT_TRUE(session.frame());
    EXPECT_GT(painter.textCache().size(), 0u);
}
