// The kill replay starts in the frame the deciding kill ends the fight and stops in the frame
// the end screen comes up, so the banner's wait is exactly as long as without it; turned off it
// never plays, and either way the fight and what follows are the same.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/RunReport.h"
#include "engine/render/NullBackend.h"
#include "frame/BadLogic.h"
#include "modes/GUIManager.h"
#include "settings/PlayOptions.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/BotFight.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace {

struct Timing {
    std::uint64_t decided = 0;
    std::uint64_t endScreen = 0;
    std::uint64_t replayStarted = 0;
    std::uint64_t replayEnded = 0;
    std::uint64_t playingFrames = 0;
    nlohmann::json end;
};

Timing fight(bool killReplayOn) {
    testing_support::TempFolder folder;
    Options options = testing_support::seededBotFight(folder.path().string());
    GameSession session(options, true, std::make_unique<engine::NullBackend>(engine::OutputSize{1280, 720}));
    EXPECT_TRUE(session.ok());
    PlayOptions::setKillReplay(killReplayOn);
    Timing t;
    for (int i = 0; i < 3000 && !t.endScreen; ++i) {
        session.frame();
        std::uint64_t frame = session.engine().time().frameCount();
        if (!t.decided && (BadLogic::win || BadLogic::lose)) t.decided = frame;
        const GUIManager* match = GUIManager::Instance.get();
        if (match && match->fightEnded) t.endScreen = frame;
        if (session.killReplay()->playing()) ++t.playingFrames;
    }
    t.replayStarted = session.killReplay()->startedFrame();
    t.replayEnded = session.killReplay()->endedFrame();
    nlohmann::json report = buildReport(session.engine(), 0);
    t.end = {{"fighters", report["fighters"]}, {"outcome", report["outcome"]}, {"fightTime", report["fightTime"]},
             {"panels", report["panels"]}, {"sounds", report["sounds"]}};
    return t;
}

TEST(KillReplay, PlaysThroughTheBannersWaitAndChangesNothingElse) {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    Timing on = fight(true);
    ASSERT_GT(on.decided, 0u) << "the fight was decided";
    ASSERT_GT(on.endScreen, on.decided);
    EXPECT_EQ(on.replayStarted, on.decided) << "from the deciding frame's drawing on";
    EXPECT_EQ(on.replayEnded, on.endScreen) << "until the end screen: 2 s at a quarter speed outlast the banner";
    EXPECT_EQ(on.playingFrames, on.endScreen - on.decided);

    Timing off = fight(false);
    EXPECT_EQ(off.replayStarted, 0u);
    EXPECT_EQ(off.playingFrames, 0u);
    EXPECT_EQ(off.decided, on.decided);
    EXPECT_EQ(off.endScreen, on.endScreen) << "the banner waits as long";
    EXPECT_EQ(off.end, on.end);
}

}  // namespace
