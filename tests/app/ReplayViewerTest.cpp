// The replay viewer: seeking to a frame (played again from the start without drawing, or on
// from where it stands) gives the state that playing frame by frame to it gives; the speeds
// move the fight on by their share of frames; the timeline marks the kills and the hits.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/ReplayFolder.h"
#include "app/ReplayViewer.h"
#include "app/RunReport.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"
#include "tests/support/BotFight.h"

namespace {

class ReplayViewerTest : public ::testing::Test {
protected:
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    Options options;

    void SetUp() override {
        Options record = testing_support::seededBotFight((folder / "data").string(), 1500);
        record.renderer = "null";
        ASSERT_EQ(runHeadless(record), 0);
        std::vector<replays::Entry> files = replays::list(replays::folderIn(folder / "data"));
        ASSERT_EQ(files.size(), 1u);
        options.headless = true;
        options.replayFile = files.front().path.string();
    }

    // The state a frame-by-frame play reaches at `frame`.
    nlohmann::json playedTo(std::uint32_t frame) {
        GameSession session(options, true, nullptr);
        EXPECT_TRUE(session.ok());
        for (std::uint32_t i = 0; i < frame; ++i) session.frame();
        return state(session);
    }

    static nlohmann::json state(GameSession& session) {
        nlohmann::json report = buildReport(session.engine(), 0);
        return {{"fighters", report["fighters"]}, {"gameTime", report["gameTime"]}, {"timeScale", report["timeScale"]},
                {"flags", report["flags"]}, {"sounds", report["soundsTotal"]}};
    }
};

TEST_F(ReplayViewerTest, SeekingToAFrameGivesThePlayedState) {
    // One session at a time: the game's static holders belong to the live one.
    nlohmann::json at700 = playedTo(700);
    nlohmann::json at1100 = playedTo(1100);
    ReplayViewer viewer(options, nullptr);
    ASSERT_TRUE(viewer.open());
    ASSERT_EQ(viewer.frames(), 1500u);
    viewer.seek(1100);  // on from the start
    EXPECT_EQ(viewer.frame(), 1100u);
    EXPECT_EQ(state(viewer.session()), at1100);
    viewer.seek(700);  // back: played again from the start
    EXPECT_EQ(viewer.frame(), 700u);
    EXPECT_EQ(state(viewer.session()), at700);
    viewer.seek(1100);  // on from there
    EXPECT_EQ(state(viewer.session()), at1100);
}

TEST_F(ReplayViewerTest, SpeedsPauseAndTheTimelineMarks) {
    ReplayViewer viewer(options, nullptr);
    ASSERT_TRUE(viewer.open());
    struct Step {
        const char* key;
        std::uint32_t framesAfterEightTicks;
    };
    const Step steps[] = {{"1", 2}, {"2", 4}, {"3", 8}, {"4", 16}, {"5", 32}, {"space", 0}};
    for (const Step& s : steps) {
        std::uint32_t before = viewer.frame();
        ASSERT_TRUE(viewer.key(s.key)) << s.key;
        for (int i = 0; i < 8; ++i) viewer.tick();
        EXPECT_EQ(viewer.frame() - before, s.framesAfterEightTicks) << s.key;
    }
    EXPECT_TRUE(viewer.paused());
    EXPECT_FALSE(viewer.key("q"));
    viewer.zoomBy(100.0f);
    EXPECT_EQ(viewer.zoom(), ReplayViewer::kMaxZoom);

    // The pinned fight ends in a win: its kills and the hits before them are on the timeline.
    int kills = 0;
    int hits = 0;
    for (const ReplayViewer::Mark& m : viewer.marks()) (m.kind == ReplayViewer::Mark::Kind::Kill ? kills : hits)++;
    EXPECT_GE(kills, 1);
    EXPECT_GE(hits, 1);
    // A press on the timeline's middle seeks there.
    ReplayViewer::Layout l = viewer.layout();
    viewer.press({(l.trackMin.x + l.trackMax.x) * 0.5f, (l.trackMin.y + l.trackMax.y) * 0.5f});
    EXPECT_NEAR(static_cast<double>(viewer.frame()), 750.0, 1.0);
}

}  // namespace
