// The two-player sub-menu's panels and scene loads, and the endless end screen's best kill.
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/StoredKeys.h"
#include "modes/Multiplayer.h"
#include "tests/modes/MatchFixture.h"
#include "tests/support/CaseName.h"

using engine::PlayerPrefs;
using match_test::kFrame;
using match_test::MatchFixture;

namespace {

struct VersusCase {
    const char* name;
    void (*click)(Multiplayer&);
    const char* scene;
};

// Serves both kinds of test: the TEST_P runs once for each VersusCase, while the plain TEST_F is
// given no parameter and must not call GetParam().
struct TwoPlayerMenu : MatchFixture, ::testing::WithParamInterface<VersusCase> {
    Multiplayer* menu = nullptr;
    TwoPlayerMenu() {
        engine.scenes().add(std::string(sceneNames::TwoPlayer), [](engine::Engine& e) { e.createObject("Classic"); });
        engine.scenes().add(std::string(sceneNames::TwoPlayerBoxer), [](engine::Engine& e) { e.createObject("Boxer"); });
        engine.beginConstruction();
        menu = engine.createObject("Multiplayer")->addComponent<Multiplayer>();
        // The panels are wired before construction ends, so the menu has them by its first frame.
        // Nothing here hides them, yet the first test expects them hidden, so the menu has to do
        // that by the end of that frame.
        menu->GUIMultiplayer = engine.createObject("GUIMultiplayer");
        menu->GUIVersus = engine.createObject("GUIVersus");
        menu->panelBlock = engine.createObject("panelBlock");
        engine.endConstruction();
        engine.frame();
    }
};

TEST_F(TwoPlayerMenu, OpensAndClosesItsPanels) {
    EXPECT_FALSE(shown("GUIMultiplayer"));
    EXPECT_FALSE(shown("GUIVersus"));
    EXPECT_FALSE(shown("panelBlock"));
    menu->clickMultiplayer();
    menu->clickVersus();
    EXPECT_TRUE(shown("GUIMultiplayer"));
    EXPECT_TRUE(shown("GUIVersus"));
    menu->back_versus();
    EXPECT_FALSE(shown("GUIVersus"));
    menu->back_multiplayer();
    EXPECT_FALSE(shown("GUIMultiplayer"));
}

TEST_P(TwoPlayerMenu, LoadsTheMatchHalfARealSecondBehindTheCover) {
    // With game time frozen, a wait on scaled time would never end and runUntil would give up
    // after 60 frames.
    engine.time().setTimeScale(0.0f);
    GetParam().click(*menu);
    EXPECT_TRUE(shown("panelBlock"));
    const double start = now();
    ASSERT_TRUE(runUntil([this] { return sceneName() == GetParam().scene; }, 60));
    // The load is only noticed between frames, hence a tolerance of one and a half frames around
    // the half second.
    EXPECT_NEAR(now() - start, 0.5, 1.5 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Matches, TwoPlayerMenu,
    ::testing::Values(VersusCase{"Classic", [](Multiplayer& m) { m.click_classic(); }, "2 Player"},
                      VersusCase{"Boxer", [](Multiplayer& m) { m.click_Boxer(); }, "2PlayerBoxer"}),
    testing_support::CaseName{});

struct BestKillCase {
    const char* name;
    int bestBefore;
    int score;
    // Expected afterwards both in the store and on the label: 9 then 12 gives 12, 12 then 5 stays
    // 12.
    int best;
    bool submitted;  // to the ranking
};

class EndlessResult : public MatchFixture, public ::testing::WithParamInterface<BestKillCase> {};

TEST_P(EndlessResult, ShowsTheBestAndTheRun) {
    const BestKillCase& c = GetParam();
    PlayerPrefs::SetInt(StoredKeys::BESTKILL, c.bestBefore);
    // Saved at once, so that the check for unsaved writes further down speaks only of what the end
    // screen wrote.
    PlayerPrefs::Save();
    options.endless = true;
    openStage();
    gui().OnLose();
    EXPECT_TRUE(shown("endLessModeGo"));
    EXPECT_FALSE(shown("endgameNormal"));
    // Cleared after OnLose, so a ranking line found below can only come from showBestKill.
    engine::Log::clear();
    gui().endGameScript->showBestKill(c.score);
    EXPECT_EQ(engine::Log::contains("提交数据到游戏排行榜 分数:" + std::to_string(c.score)), c.submitted);
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::BESTKILL), c.best);
    EXPECT_FALSE(PlayerPrefs::Store().hasUnsavedWrites());
    EXPECT_EQ(text("txtBestkill"), std::to_string(c.best));
    EXPECT_EQ(text("txtCurrentkill"), std::to_string(c.score));
}

INSTANTIATE_TEST_SUITE_P(Runs, EndlessResult,
                         ::testing::Values(BestKillCase{"NewBest", 9, 12, 12, true},
                                           BestKillCase{"BelowTheBest", 12, 5, 12, false}),
                         testing_support::CaseName{});

}  // namespace
