// The match controller's life of a level: the continue keys and the opening (tutorial,
// mission panel, restart), pause and resume, the win's unlocks, and leaving the fight for
// the next level, the level list or the menu.
#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "frame/CoinManager.h"
#include "frame/RAMMode.h"
#include "frame/StoredKeys.h"
#include "modes/EnemiesManager.h"
#include "tests/modes/MatchFixture.h"
#include "tests/support/CaseName.h"

using engine::PlayerPrefs;
using match_test::kFrame;
using match_test::kNormalSpeed;
using match_test::MatchFixture;

namespace {

// Plays whole levels on a headless engine and checks what the match controller leaves in the
// static game state, the device store and the visible objects. The order matters: statics, stored
// keys and `options` are set first, because opening the stage reads them; then the stage opens
// with one frame, the test calls the controller's operations, and frames run until a scene or an
// object appears. The fixture here stands on level 3 of "Classic" with level 4 registered behind
// it, while the tests further down use a mode's last level or a bare stage without a scene list.
struct Level : MatchFixture {
    Level() {
        RAMMode::nameMode = "Classic";
        RAMMode::nameLevel = "3";
        RAMMode::nameUI = "Classic";
        RAMMode::keyModeNext = "Arena";
        // The base fixture has already installed the fresh store, so this key lands in it. With 1
        // stored the opening goes to the mission panel and not to the tutorial.
        PlayerPrefs::SetInt(StoredKeys::NEVERSHOWAGAIN, 1);
        // Scene names are the mode, an underscore and the level. "Classic_5" is left out on
        // purpose: the test of a missing next level depends on it.
        addLevels({"Classic_3", "Classic_4"});
    }
    // The last enemy of the level falls: the roster decides the win, and five real seconds
    // later the end screen shows.
    void winByTheRoster() {
        auto* roster = engine.createObject("Roster")->addComponent<EnemiesManager>();
        engine.frame();
        // One removal with a default argument decides the win at once; the assertion follows
        // without a frame in between.
        roster->removeEnemy_({});
        ASSERT_TRUE(BadLogic::win);
    }
    void waitForTheEndScreen() {
        // 360 frames of 1/60 s are six seconds, one more than the five the win waits before its
        // end screen.
        ASSERT_TRUE(runUntil([this] { return shown("EndGamePanel"); }, 6 * 60));
    }
};

TEST_F(Level, StartStoresTheContinueKeysBeforeTheFight) {
    open("Classic_3");
    EXPECT_TRUE(BadLogic::pause);
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::MODE_CONTINUE), "Classic");
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::LEVEL_CONTINUE), 3);
    // Reading the values back would also pass if they were only set; this checks that they were
    // saved as well.
    EXPECT_FALSE(PlayerPrefs::Store().hasUnsavedWrites());
}

TEST_F(Level, StartsFrozenAndWaitsForTheMissionPanel) {
    // Stale flags from an earlier fight, raised before the load so that the opening has something
    // to clear.
    BadLogic::win = BadLogic::lose = BadLogic::boosterStengh = true;
    open("Classic_3");
    EXPECT_FALSE(BadLogic::win);
    EXPECT_FALSE(BadLogic::lose);
    EXPECT_FALSE(BadLogic::boosterStengh);
    // Three real seconds, far beyond the half second after which a restart counts down by itself,
    // so a countdown that started unasked would show here.
    engine.runFrames(180);
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(shown("MissionPanel"));
    EXPECT_FALSE(countingDown());
    EXPECT_FALSE(shown("PausePanel")) << "the pause panel closes itself";
    EXPECT_FALSE(shown("EndGamePanel")) << "the end screen closes itself";
    EXPECT_FALSE(shown("FadeBlock")) << "the opening fade has uncovered the screen";
}

struct OpeningCase {
    const char* name;
    bool storeNeverShowAgain;  // "NEVERSHOWAGAIN" = 1 stored, else absent
    bool tutorialTemplate;     // the scene list provides "canvasTutorial"
    bool tutorialShown;
    bool missionPanelShown;
};

class Opening : public Level, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(Opening, ChoosesTutorialOrMissionPanel) {
    const OpeningCase& c = GetParam();
    // The Level constructor stored 1; the key is removed first so that a false in the row means
    // absent, not zero.
    PlayerPrefs::DeleteKey(StoredKeys::NEVERSHOWAGAIN);
    if (c.storeNeverShowAgain) PlayerPrefs::SetInt(StoredKeys::NEVERSHOWAGAIN, 1);
    if (c.tutorialTemplate) {
        // Must be registered before the scene opens. The bare object is enough, since `shown`
        // looks it up by its name alone.
        engine.templates().add(std::string(templatePaths::canvasTutorial),
                               {"canvasTutorial", [](engine::Engine& e) { return e.createObject("canvasTutorial"); }});
    }
    open("Classic_3");
    EXPECT_EQ(shown("canvasTutorial"), c.tutorialShown);
    EXPECT_EQ(shown("MissionPanel"), c.missionPanelShown);
    // The flag is the reverse of the stored key: it is true while the key is absent, even when
    // there is no tutorial to show.
    EXPECT_EQ(gui().NeverShowAgain, !c.storeNeverShowAgain);
    engine.runFrames(60);
    EXPECT_FALSE(countingDown()) << "the fight waits for the start button or the tutorial";
}

// The tutorial needs both an absent key and a template. A stored key (row two) or a missing
// template (row three) leads to the mission panel instead.
INSTANTIATE_TEST_SUITE_P(
    Visits, Opening,
    ::testing::Values(OpeningCase{"FirstVisitShowsTheTutorial", false, true, true, false},
                      OpeningCase{"TutorialSeenWaitsForTheStartButton", true, true, false, true},
                      OpeningCase{"WithoutTheTutorialTheMissionPanelStays", false, false, false, true}),
    testing_support::CaseName{});

TEST_F(Level, StartButtonCountsDownAndReleasesTheFightAtTheNormalSpeed) {
    open("Classic_3");
    gui().SkipMission();
    EXPECT_TRUE(countingDown());
    EXPECT_EQ(text("txtCountdown"), "3");
    const double start = now();
    releaseFight();
    // Four real seconds from the "3" to the release. The slack of one and a half frames is there
    // because `runUntil` sees the change only at frame boundaries.
    EXPECT_NEAR(now() - start, 4.0, 1.5 * kFrame);
    // The stage's speed is 0.8, so a release that simply put the time scale back to 1 would fail
    // here.
    EXPECT_EQ(timeScale(), kNormalSpeed);
    EXPECT_FALSE(slow().camstart);
    EXPECT_TRUE(shown("btnPause"));
    EXPECT_TRUE(shown("GUIPlay"));
    EXPECT_FALSE(shown("Countdown"));
}

// A restart reloads the scene, which skips the mission panel and counts down half a real
// second after its start; the next start by any other way shows the panel again.
TEST_F(Level, RestartSkipsTheMissionPanelOnce) {
    open("Classic_3");
    gui().click_Restart();
    EXPECT_TRUE(RAMMode::replayLevel);
    // The click only asks for the reload; this frame performs it, which makes the second build.
    // The next frame is the new stage's first, and the delay is measured from its end.
    engine.frame();
    ASSERT_EQ(stageBuilds, 2);
    engine.frame();
    const double start = now();
    EXPECT_FALSE(shown("MissionPanel"));
    EXPECT_FALSE(RAMMode::replayLevel);
    ASSERT_TRUE(runUntil([this] { return countingDown(); }));
    // The tiny allowance absorbs rounding in the summed clock; the upper bound allows for the
    // frame in which the change is noticed.
    EXPECT_GE(now() - start, 0.5 - 1e-9);
    EXPECT_LE(now() - start, 0.5 + 1.5 * kFrame);

    // The first start used up the replay flag, so this direct load counts as an ordinary start and
    // shows the panel.
    open("Classic_3");
    EXPECT_TRUE(shown("MissionPanel"));
    engine.runFrames(60);
    EXPECT_FALSE(countingDown());
}

TEST_F(Level, PauseStopsTheFightAndResumeGivesBackTheNormalSpeed) {
    open("Classic_3");
    gui().SkipMission();
    releaseFight();
    // 90 frames are 1.5 real seconds, or 1.2 at the stage's speed of 0.8, so the timer must be
    // past 1.
    engine.runFrames(90);
    const float fought = screen().timer;
    EXPECT_GT(fought, 1.0f);
    screen().clickPause();
    EXPECT_TRUE(BadLogic::pause);
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(shown("PausePanel"));
    EXPECT_FALSE(shown("GUIPlay"));
    EXPECT_FALSE(shown("btnPause"));
    EXPECT_EQ(engine::Camera::findMain(engine)->orthographicSize(), SlowMotionScript::kNormalCamSize);
    // The stage puts the camera at (3, -2, -10) and this object at (0, 0, 5); pausing takes x and
    // y from the camera and leaves z alone.
    engine::Vec3 at = object("GameManager")->transform().position();
    EXPECT_EQ(at.x, 3.0f) << "moved to the camera";
    EXPECT_EQ(at.y, -2.0f);
    EXPECT_EQ(at.z, 5.0f) << "keeping its own depth";
    const double gameTime = engine.time().time();
    engine.runFrames(120);
    EXPECT_EQ(screen().timer, fought);
    EXPECT_EQ(engine.time().time(), gameTime);

    gui().click_UnPause();
    EXPECT_FALSE(BadLogic::pause);
    EXPECT_EQ(timeScale(), kNormalSpeed);
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_TRUE(shown("GUIPlay"));
    EXPECT_TRUE(shown("btnPause"));
    engine.runFrames(2);
    EXPECT_GT(screen().timer, fought);
}

// Each row gives the next level's stored state around a win. An absent state becomes 4, reachable;
// a 2 from an earlier win is kept and makes the next visit a replay; a 4 stays 4 and is no replay.
struct NextCase {
    const char* name;
    int storedBefore;  // Classic4 before the win; 0 = absent
    int storedAfter;
    bool replay;
};

class NextLevel : public Level, public ::testing::WithParamInterface<NextCase> {};

// The win itself stores what it opens, before the end screen: the next level's state and the
// continue keys. The next-level button then keeps the replay rule of what it finds.
TEST_P(NextLevel, LoadsTheNextLevelAndMakesItReachable) {
    const NextCase& c = GetParam();
    if (c.storedBefore != 0) PlayerPrefs::SetInt("Classic4", c.storedBefore);
    open("Classic_3");
    winByTheRoster();
    // Five seconds still lie ahead of the end screen, so the stored values checked below come from
    // the win itself and not from that screen.
    EXPECT_FALSE(shown("EndGamePanel"));
    EXPECT_EQ(PlayerPrefs::GetInt("Classic4"), c.storedAfter);
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::MODE_CONTINUE), "Classic");
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::LEVEL_CONTINUE), 4) << "continue leads on";
    EXPECT_FALSE(PlayerPrefs::Store().hasUnsavedWrites());
    waitForTheEndScreen();
    EXPECT_TRUE(shown("titleWin"));
    EXPECT_TRUE(shown("btnNextLevel"));
    gui().click_NextLevel();
    EXPECT_TRUE(shown("FadeBlock"));
    ASSERT_TRUE(runUntil([this] { return sceneName() == "Classic_4"; }, 60));
    EXPECT_EQ(RAMMode::nameMode, "Classic");
    EXPECT_EQ(RAMMode::nameLevel, "4");
    // The button moves on without changing the state the win left; it only derives `replay` from
    // it.
    EXPECT_EQ(PlayerPrefs::GetInt("Classic4"), c.storedAfter);
    EXPECT_EQ(RAMMode::replay, c.replay);
    EXPECT_FALSE(PlayerPrefs::Store().hasUnsavedWrites());
}

INSTANTIATE_TEST_SUITE_P(Stored, NextLevel,
                         ::testing::Values(NextCase{"AbsentBecomesReachable", 0, 4, false},
                                           NextCase{"WonBeforeStaysAndReplays", 2, 2, true},
                                           NextCase{"ReachableIsAFirstWin", 4, 4, false}),
                         testing_support::CaseName{});

struct ToLevelsCase {
    const char* name;
    bool won;
    int classic4;  // after going back to the list
};

class BackToTheList : public Level, public ::testing::WithParamInterface<ToLevelsCase> {};

TEST_P(BackToTheList, OpensTheMenuOnTheLevelList) {
    const ToLevelsCase& c = GetParam();
    open("Classic_3");
    if (c.won) {
        // The flag is set by hand and the roster is bypassed, so the unlock must come from the
        // controller's own calls here.
        BadLogic::win = true;
        gui().OnCompleted();
    } else {
        BadLogic::lose = true;
        gui().OnLose();
        EXPECT_TRUE(shown("titleLose"));
        EXPECT_FALSE(shown("btnNextLevel"));
    }
    gui().click_ToLevels();
    ASSERT_TRUE(runUntil([this] { return sceneName() == sceneNames::MainMenu; }, 60));
    EXPECT_EQ(PlayerPrefs::GetInt("Classic4"), c.classic4);
    // A missing key also reads as 0, so the loss row needs this second check to prove that nothing
    // was stored.
    EXPECT_EQ(PlayerPrefs::HasKey("Classic4"), c.classic4 != 0);
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::ToLevel), 1);
    EXPECT_FALSE(PlayerPrefs::Store().hasUnsavedWrites());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, BackToTheList,
                         ::testing::Values(ToLevelsCase{"AfterAWin", true, 4}, ToLevelsCase{"AfterALoss", false, 0}),
                         testing_support::CaseName{});

TEST_F(Level, MainMenuButtonLoadsBuildIndexZero) {
    open("Classic_3");
    gui().OnLose();
    gui().ToMainMenu();
    // Ten frames are too few for the fade; the scene must still be the old one here and change
    // within the next 30.
    engine.runFrames(10);
    EXPECT_EQ(sceneName(), "Classic_3") << "the fade runs first";
    ASSERT_TRUE(runUntil([this] { return sceneName() == sceneNames::MainMenu; }, 30));
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredKeys::ToLevel));
}

// The registry still names the last level played; a two-player win is no win of it.
TEST_F(Level, ATwoPlayerWinOpensNoLevel) {
    // Set before `open`, because the stage builder reads the options while the scene loads.
    options.twoPlayer = true;
    open("Classic_3");
    winByTheRoster();
    EXPECT_FALSE(PlayerPrefs::HasKey("Classic4"));
    // Still the 3 that the level's start stored; the win did not move it on.
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::LEVEL_CONTINUE), 3);
}

TEST_F(Level, ANextLevelMissingFromTheSceneListKeepsTheEndScreen) {
    RAMMode::nameLevel = "4";
    open("Classic_4");
    winByTheRoster();
    EXPECT_FALSE(PlayerPrefs::HasKey("Classic5")) << "the win opens no level the scene list lacks";
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::LEVEL_CONTINUE), 4);
    waitForTheEndScreen();
    gui().click_NextLevel();
    // As long as the successful change to the next level is given, so a late load would show.
    engine.runFrames(60);
    EXPECT_EQ(sceneName(), "Classic_4");
    EXPECT_EQ(RAMMode::nameLevel, "4");
    EXPECT_FALSE(PlayerPrefs::HasKey("Classic5"));
    EXPECT_FALSE(shown("FadeBlock")) << "uncovered again, so the end screen stays usable";
}

struct LastLevelCase {
    const char* name;
    int storedBefore;  // K1 before the win; 0 = absent
    int storedAfter;
};

// Builds on MatchFixture directly, since it needs its own mode, level and scene list: level 15 of
// 15, followed by level 1 of mode "K".
struct LastLevel : MatchFixture, ::testing::WithParamInterface<LastLevelCase> {
    LastLevel() {
        options.endMode = true;
        RAMMode::nameMode = "Classic";
        RAMMode::nameLevel = "15";
        RAMMode::keyModeNext = "K";
        // The first row's last field leads to "K". The second row supplies what the next-level
        // click must copy into RAMMode: 10 levels, the name "Kung" and the following mode "L".
        RAMMode::MODEINFOS = {MODEINFO{"Classic", "Classic", 15, 0, "", 0, "K"}, MODEINFO{"K", "Kung", 10, 0, "", 1, "L"}};
        PlayerPrefs::SetInt(StoredKeys::NEVERSHOWAGAIN, 1);
        addLevels({"Classic_15", "K_1"});
    }
};

TEST_P(LastLevel, UnlocksTheNextModeAndPays) {
    const LastLevelCase& c = GetParam();
    if (c.storedBefore != 0) PlayerPrefs::SetInt("K1", c.storedBefore);
    CoinManager::coin = 100;
    open("Classic_15");
    BadLogic::win = true;
    // Deciding the win unlocks and saves but pays nothing; the 50 coins come with `OnCompleted`,
    // from 100 to 150.
    gui().OnWinDecided();
    EXPECT_EQ(PlayerPrefs::GetInt("K1"), c.storedAfter);
    EXPECT_EQ(PlayerPrefs::GetInt("Kunlocked"), 1);
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::MODE_CONTINUE), "K");
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::LEVEL_CONTINUE), 1);
    EXPECT_FALSE(PlayerPrefs::Store().hasUnsavedWrites());
    EXPECT_EQ(CoinManager::coin, 100) << "paid with the end screen";
    gui().OnCompleted();
    EXPECT_EQ(CoinManager::coin, 150);
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::COIN), 150);
    EXPECT_FALSE(PlayerPrefs::Store().hasUnsavedWrites());

    gui().click_NextLevel();
    ASSERT_TRUE(runUntil([this] { return sceneName() == "K_1"; }, 60));
    EXPECT_EQ(RAMMode::nameMode, "K");
    EXPECT_EQ(RAMMode::nameLevel, "1");
    EXPECT_EQ(RAMMode::maxlevel, 10);
    EXPECT_EQ(RAMMode::keyModeNext, "L");
    EXPECT_EQ(RAMMode::nameUI, "Kung");
    // Holds for both rows: entering the next mode is no replay even when K1 already holds a 2,
    // unlike moving on within a mode.
    EXPECT_FALSE(RAMMode::replay);
}

INSTANTIATE_TEST_SUITE_P(Stored, LastLevel,
                         ::testing::Values(LastLevelCase{"AbsentBecomesReachable", 0, 4},
                                           LastLevelCase{"ARatingStays", 2, 2}),
                         testing_support::CaseName{});

TEST_F(Level, EveryWinOfTheLastLevelPays) {
    // The option, not the level number, makes this the last level, so "Classic_3" will do. Two
    // completions pay 50 each, from 0 to 100.
    options.endMode = true;
    open("Classic_3");
    CoinManager::coin = 0;
    gui().OnCompleted();
    gui().OnCompleted();
    EXPECT_EQ(CoinManager::coin, 100);
}

struct CoverCase {
    const char* name;
    bool endless;
    bool endlessCover;
    bool itemCovers;  // after setStateBlock(true, false, true): covers 0 and 2 shown
};

class PauseCovers : public MatchFixture, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(PauseCovers, CoverTheBoosters) {
    const CoverCase& c = GetParam();
    options.endless = c.endless;
    openStage();
    PauseGameScript* panel = PauseGameScript::Instance.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->state, c.endless);
    // Asks for covers 0 and 2 while the panel is still closed; they can count as active only once
    // the pause opens their parent. In endless the one large cover replaces them, so the same
    // request shows none.
    panel->setStateBlock(true, false, true);
    gui().click_Pause();
    EXPECT_EQ(panel->panelBlockModeEndless->activeInHierarchy(), c.endlessCover);
    EXPECT_EQ(panel->blockItem[0]->activeInHierarchy(), c.itemCovers);
    // The stage builds this cover active, so in the level row a false here means that the request
    // hid it.
    EXPECT_FALSE(panel->blockItem[1]->activeInHierarchy());
    EXPECT_EQ(panel->blockItem[2]->activeInHierarchy(), c.itemCovers);
}

INSTANTIATE_TEST_SUITE_P(Modes, PauseCovers,
                         ::testing::Values(CoverCase{"Endless", true, true, false},
                                           CoverCase{"Level", false, false, true}),
                         testing_support::CaseName{});

TEST_F(MatchFixture, EndlessOpensWithoutTheMissionPanel) {
    options.endless = true;
    openStage();
    EXPECT_FALSE(shown("MissionPanel"));
    // No start button is pressed: endless counts down by itself within a second.
    ASSERT_TRUE(runUntil([this] { return countingDown(); }, 60));
}

struct LayoutCase {
    const char* name;
    int stored;  // "JOY_LEFT"; -1 = absent
    bool leftCanvas;
};

class JoystickLayout : public MatchFixture, public ::testing::WithParamInterface<LayoutCase> {};

// Only the button that switches to the other layout is shown.
TEST_P(JoystickLayout, FollowsTheStoredChoice) {
    const LayoutCase& c = GetParam();
    // A row with -1 leaves the key absent, which must give the same layout as a stored 0.
    if (c.stored >= 0) PlayerPrefs::SetInt(StoredKeys::JOY_LEFT, c.stored);
    openStage();
    EXPECT_EQ(shown("canvasJoyLeft"), c.leftCanvas);
    EXPECT_EQ(shown("canvasJoyRight"), !c.leftCanvas);
    EXPECT_EQ(shown("btnJoyLeft"), c.leftCanvas);
    EXPECT_EQ(shown("btnJoyRight"), !c.leftCanvas);
}

INSTANTIATE_TEST_SUITE_P(Stored, JoystickLayout,
                         ::testing::Values(LayoutCase{"Absent", -1, true}, LayoutCase{"Zero", 0, true},
                                           LayoutCase{"One", 1, false}),
                         testing_support::CaseName{});

TEST_F(MatchFixture, ChangingTheLayoutTwiceStoresOnce) {
    openStage();
    // This call stores 1 and shows the right canvas; its counterpart stores 0 and shows the left
    // one.
    gui().changeJoyToLeft();
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::JOY_LEFT), 1);
    EXPECT_TRUE(shown("canvasJoyRight"));
    EXPECT_TRUE(shown("btnJoyRight"));
    EXPECT_FALSE(shown("btnJoyLeft"));
    // 7 is a marker that neither call would write. It survives the repeated call, which shows that
    // an unchanged layout is not stored again; the real change afterwards replaces it with 0.
    PlayerPrefs::SetInt(StoredKeys::JOY_LEFT, 7);
    gui().changeJoyToLeft();
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::JOY_LEFT), 7);
    gui().changeJoyToRight();
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::JOY_LEFT), 0);
    EXPECT_TRUE(shown("canvasJoyLeft"));
}

TEST_F(MatchFixture, WithoutLayoutButtonsTheLayoutIsNotRead) {
    options.joystickButtons = false;
    PlayerPrefs::SetInt(StoredKeys::JOY_LEFT, 1);
    openStage();
    EXPECT_FALSE(gui().joystickIsLeft);
    // Both canvases stay as the stage built them, since without the buttons no layout is applied,
    // even with a 1 stored.
    EXPECT_TRUE(shown("canvasJoyLeft"));
    EXPECT_TRUE(shown("canvasJoyRight"));
}

TEST_F(MatchFixture, ReviveReturnsToTheFight) {
    openStage();
    BadLogic::lose = true;
    gui().OnLose();
    EXPECT_TRUE(shown("EndGamePanel"));
    // Reviving undoes the loss within the call: no countdown and no frame pass before the fight
    // runs again at 0.8.
    gui().revivePlayer();
    EXPECT_FALSE(shown("EndGamePanel"));
    EXPECT_FALSE(BadLogic::lose);
    EXPECT_FALSE(BadLogic::pause);
    EXPECT_EQ(timeScale(), kNormalSpeed);
}

}  // namespace
