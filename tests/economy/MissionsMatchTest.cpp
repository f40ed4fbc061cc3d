// The match controller hands the end of a level fight to the scene's missions: a win is
// judged and stored; a loss is judged for the end screen (nothing stored) unless the level
// is a replay, which is not judged at all.
#include <gtest/gtest.h>

#include "economy/MissionManager.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/CoinManager.h"
#include "frame/RAMMode.h"
#include "frame/StoredKeys.h"
#include "modes/BoosterManager.h"
#include "modes/EnemiesManager.h"
#include "tests/modes/MatchFixture.h"
#include "tests/support/CaseName.h"

using engine::PlayerPrefs;

namespace {

struct EndCase {
    const char* name;
    bool win;
    bool replay;
    bool judged;
    int stars;  // the level's stored state after the end: the stage has no player, so a win
                // meets the first two missions only
};

struct MatchEnd : match_test::MatchFixture, ::testing::WithParamInterface<EndCase> {
    MatchEnd() {
        statics.keep(MissionManager::Instance, BoosterManager::UsedSkill);
        BoosterManager::UsedSkill = false;
        RAMMode::nameMode = "Classic";
        RAMMode::nameLevel = "3";
    }
};

TEST_P(MatchEnd, JudgesTheMissionsAsTheLevelAllows) {
    const EndCase& c = GetParam();
    const std::string key = StoredKeys::Level("Classic", 3);
    PlayerPrefs::SetInt(key, c.replay ? 1 : 4);
    RAMMode::replay = c.replay;
    openStage();
    engine.createObject("Roster")->addComponent<EnemiesManager>();
    MissionManager* missions = engine.createObject("MissionManager")->addComponent<MissionManager>();
    BadLogic::win = c.win;
    BadLogic::lose = !c.win;
    if (c.win) {
        gui().OnCompleted();
    } else {
        gui().OnLose();
    }
    EXPECT_EQ(missions->evaluated(), c.judged);
    EXPECT_EQ(engine::Log::contains("perHealthLeft@"), c.judged);
    EXPECT_EQ(PlayerPrefs::GetInt(key), c.stars);
}

INSTANTIATE_TEST_SUITE_P(Ends, MatchEnd,
                         ::testing::Values(EndCase{"FirstWin", true, false, true, 2},
                                           EndCase{"ReplayWin", true, true, true, 2},
                                           EndCase{"FirstLoss", false, false, true, 4},
                                           EndCase{"ReplayLoss", false, true, false, 1}),
                         testing_support::CaseName{});

struct TotalCase {
    const char* name;
    bool modeList;  // the registry holds the mode list
    int total;      // the stored star total after the win
};

class StarTotalAfterAWin : public match_test::MatchFixture, public ::testing::WithParamInterface<TotalCase> {
public:
    StarTotalAfterAWin() {
        statics.keep(MissionManager::Instance, BoosterManager::UsedSkill, RAMMode::MODEINFOS);
        BoosterManager::UsedSkill = false;
        RAMMode::nameMode = "Classic";
        RAMMode::nameLevel = "3";
        RAMMode::replay = false;
    }
};

// A win recounts the stars of every mode at once, whether or not the mode list has been
// opened since: here 2 stars already in Classic, 3 in Dojo and the 2 of this win.
TEST_P(StarTotalAfterAWin, IsRecountedOverEveryMode) {
    const TotalCase& c = GetParam();
    RAMMode::MODEINFOS.clear();
    if (c.modeList) {
        RAMMode::MODEINFOS = {MODEINFO{"Classic", "Classic", 15, 0, "", 0, "Dojo"}, MODEINFO{"Dojo", "Dojo", 10, 0, "", 1, ""}};
    }
    PlayerPrefs::SetInt("Classic1", 2);
    PlayerPrefs::SetInt("Classic2", 4);
    PlayerPrefs::SetInt("Classic3", 4);
    PlayerPrefs::SetInt("Dojo10", 3);
    PlayerPrefs::SetInt("Dojo11", 3);  // past the mode's levels
    PlayerPrefs::SetInt(StoredKeys::TOTALSTAR, 5);
    CoinManager::totalStar = 5;
    openStage();
    engine.createObject("Roster")->addComponent<EnemiesManager>();
    engine.createObject("MissionManager")->addComponent<MissionManager>();
    BadLogic::win = true;
    gui().OnCompleted();
    ASSERT_EQ(PlayerPrefs::GetInt("Classic3"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::TOTALSTAR), c.total);
    EXPECT_EQ(CoinManager::totalStar, c.total);
    EXPECT_FALSE(PlayerPrefs::Store().hasUnsavedWrites());
}

INSTANTIATE_TEST_SUITE_P(Lists, StarTotalAfterAWin,
                         ::testing::Values(TotalCase{"EveryMode", true, 7},
                                           TotalCase{"WithoutAModeListTheStoredTotalStays", false, 5}),
                         testing_support::CaseName{});

}  // namespace
