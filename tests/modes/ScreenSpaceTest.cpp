// The fight's on-screen layer: the countdown and its four real seconds, the timer that
// counts only fighting time, the banners, the endless caption, and the two-player match's
// pause, result and retry.
#include <string>

#include "combat/HealthScript.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/UiEffect.h"
#include "frame/CoinManager.h"
#include "frame/RAMMode.h"
#include "frame/SetupScript.h"
#include "frame/StoredKeys.h"
#include "modes/EnemiesManager.h"
#include "tests/modes/MatchFixture.h"
#include "tests/support/CaseName.h"

using engine::PlayerPrefs;
using match_test::kFrame;
using match_test::kNormalSpeed;
using match_test::MatchFixture;

namespace {

// Opens a stage built from the fixture's options, drives it by running frames or by calling the
// controllers, and reads labels and panels back by object name. The options are read while the
// stage is built, so a case sets them before opening it. The static flags BadLogic::pause, win and
// lose are the state shared between the fight, the on-screen layer and the cases. Two clocks
// matter: now() gives real time, which the countdown and the end of a fight follow, while the
// fight timer follows game time and stands still when the time scale is 0. The setting stored by
// the constructor has to be in place before a stage opens.
struct Screen : MatchFixture {
    Screen() { PlayerPrefs::SetInt(StoredKeys::NEVERSHOWAGAIN, 1); }
};

struct CountdownCase {
    const char* name;
    float timeScale;  // while the countdown runs
};

class Countdown : public Screen, public ::testing::WithParamInterface<CountdownCase> {};

// Watches the label frame by frame and collects its texts, to check the order of the steps along
// with the total duration.
TEST_P(Countdown, ReleasesTheFightFourRealSecondsLater) {
    openStage();
    engine.runFrames(30);
    // Set before the countdown starts: a countdown on game time would never end at scale 0.
    engine.time().setTimeScale(GetParam().timeScale);
    screen().startCountReady();
    const double start = now();
    std::string steps = text("txtCountdown");
    // The frame limit ends the loop if the fight is never released; the pause check after it then
    // fails.
    for (int frame = 0; frame < 400 && BadLogic::pause; ++frame) {
        engine.frame();
        // Compares the label with the last word collected, so a text that stays for many frames is
        // added once. With a single word such as "3" rfind finds no space, and npos + 1 wraps to
        // 0, which takes the whole string. The pause flag is checked again because this frame may
        // just have released the fight.
        if (BadLogic::pause && text("txtCountdown") != steps.substr(steps.rfind(' ') + 1)) {
            steps += " " + text("txtCountdown");
        }
    }
    EXPECT_FALSE(BadLogic::pause);
    // The small allowance absorbs rounding in the summed frame times. The upper limit leaves a
    // frame and a half, since the release can happen only on a frame.
    EXPECT_GE(now() - start, 4.0 - 1e-9);
    EXPECT_LE(now() - start, 4.0 + 1.5 * kFrame);
    EXPECT_EQ(steps, "3 2 1 GO!");
    // The release sets the fight's speed itself, whichever scale the countdown ran at.
    EXPECT_EQ(timeScale(), kNormalSpeed);
    EXPECT_FALSE(shown("Countdown"));
    EXPECT_FALSE(shown("txtCountdown"));
    EXPECT_TRUE(shown("btnPause"));
}

INSTANTIATE_TEST_SUITE_P(Speeds, Countdown,
                         ::testing::Values(CountdownCase{"Frozen", 0.0f}, CountdownCase{"Running", 1.0f}),
                         testing_support::CaseName{});

TEST_F(Screen, GoShowsInTheHighlightColour) {
    openStage();
    screen().startCountReady();
    engine::Text* number = screen().countdownready->txtNumber.get();
    // Taken during the first step, before "GO!" changes the colour.
    const engine::Color normal = number->color;
    ASSERT_TRUE(runUntil([this] { return text("txtCountdown") == "GO!"; }, 300));
    EXPECT_EQ(engine::Color32::from(number->color), CountdownReadyEffect::kHighlight);
    // Without this, a label that had the highlight colour all along would pass the check above.
    EXPECT_NE(engine::Color32::from(normal), CountdownReadyEffect::kHighlight);
}

// Each step pops from 160 % to full size in 0.3 real seconds, also with the game frozen.
TEST_F(Screen, EachCountdownStepPopsOnRealTime) {
    openStage();
    ASSERT_EQ(timeScale(), 0.0f);
    screen().startCountReady();
    auto* rect = object("txtCountdown")->getComponent<engine::RectTransform>();
    // The scale is set in the call itself; no frame has run yet.
    EXPECT_FLOAT_EQ(rect->scale, CountdownReadyEffect::kPopFrom);
    // Nine frames are half of a pop, so the scale lies between the two ends. Nine more complete
    // it.
    engine.runFrames(9);
    EXPECT_LT(rect->scale, CountdownReadyEffect::kPopFrom);
    EXPECT_GT(rect->scale, 1.0f);
    engine.runFrames(9);
    EXPECT_FLOAT_EQ(rect->scale, 1.0f);
    ASSERT_TRUE(runUntil([this] { return text("txtCountdown") == "2"; }, 120));
    EXPECT_FLOAT_EQ(rect->scale, CountdownReadyEffect::kPopFrom) << "the next step pops again";
}

// A label that already has a UiEffect keeps it: setText replays that effect from its own scale of
// 1.2 and neither adds a second one nor falls back to the default pop from 1.6.
TEST_F(Screen, ACountdownKeepsTheShowEffectItsSceneGave) {
    engine.beginConstruction();
    engine::GameObject* holder = engine.createObject("Display");
    auto* effect = holder->addComponent<CountdownReadyEffect>();
    engine::GameObject* line = engine.createObject("Line", holder);
    effect->txtNumber = line->addComponent<engine::Text>();
    auto* rect = line->addComponent<engine::RectTransform>();
    line->addComponent<engine::UiEffect>()->fromScale = 1.2f;
    engine.endConstruction();
    engine.frame();
    effect->setText("3");
    EXPECT_EQ(line->getComponents<engine::UiEffect>().size(), 1u);
    EXPECT_FLOAT_EQ(rect->scale, 1.2f);
}

// The timer counts game time of the fight only: not the opening, the countdown or a pause,
// and it stops at the win.
TEST_F(Screen, TimerRunsOnlyWhileFighting) {
    openStage();
    engine.runFrames(60);
    gui().SkipMission();
    // These frames fall within the four-second countdown, so the timer must still be at zero and
    // its label empty.
    engine.runFrames(120);
    EXPECT_EQ(screen().timer, 0.0f);
    EXPECT_EQ(text("txtTime"), "");
    releaseFight();
    engine.runFrames(90);
    // The 90 frames count at the fight's speed, not in real time. Two frames of leeway cover the
    // frame in which the fight is released.
    EXPECT_NEAR(screen().timer, 90 * kFrame * kNormalSpeed, 2 * kFrame);
    EXPECT_EQ(text("txtTime"), " 1");
    BadLogic::win = true;
    // Read right after the win is set, with no frame between, so the comparison below can be
    // exact.
    const float atWin = screen().timer;
    engine.runFrames(60);
    EXPECT_EQ(screen().timer, atWin);
}

struct DeadlineCase {
    const char* name;
    float fought;
    bool inTime;
};

class Deadline : public Screen, public ::testing::WithParamInterface<DeadlineCase> {};

// Puts the fought time straight into the timer, which allows exact values at the limit: 15.0 still
// counts as in time, 15.01 does not.
TEST_P(Deadline, FifteenSecondsIsInTime) {
    openStage();
    screen().timer = GetParam().fought;
    EXPECT_EQ(screen().checkCompleteInSeconds(15), GetParam().inTime);
}

INSTANTIATE_TEST_SUITE_P(Seconds, Deadline,
                         ::testing::Values(DeadlineCase{"Early", 14.0f, true}, DeadlineCase{"Exactly", 15.0f, true},
                                           DeadlineCase{"Late", 15.01f, false}),
                         testing_support::CaseName{});

struct BannerCase {
    const char* name;
    // A plain function pointer, which the table's lambdas convert to because they capture nothing.
    void (*put)(GUIScreenSpace&);
    const char* text;
};

class Banner : public Screen, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(Banner, ShowsItsText) {
    openStage();
    // The banner must be hidden at first, or its showing afterwards would prove nothing.
    EXPECT_FALSE(shown("txtBanner"));
    GetParam().put(screen());
    EXPECT_TRUE(shown("txtBanner"));
    EXPECT_EQ(text("txtBanner"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Banner,
    ::testing::Values(BannerCase{"Win", [](GUIScreenSpace& s) { s.setTextOnWin(); }, "WIN!"},
                      BannerCase{"Lose", [](GUIScreenSpace& s) { s.setTextOnLose(); }, "LOSE!"},
                      BannerCase{"SecondPlayerWins", [](GUIScreenSpace& s) { s.setTextSoloMode("2"); }, "Player 2 win !"},
                      BannerCase{"ModeName", [](GUIScreenSpace& s) { s.setTextOnCompletedMode("Classic"); }, "Classic"}),
    testing_support::CaseName{});

struct EndingCase {
    const char* name;
    bool twoPlayer;
    bool endMode;
    bool playerDies;  // else the last enemy dies
    const char* banner;
    const char* panel;  // shown 5 real seconds later
};

class Ending : public Screen, public ::testing::WithParamInterface<EndingCase> {};

// The last kill or the player's death puts up the banner and hides the pause button; five
// real seconds later, at any time scale, the match controller shows the end.
TEST_P(Ending, BannerThenTheEndFiveRealSecondsLater) {
    const EndingCase& c = GetParam();
    options.twoPlayer = c.twoPlayer;
    options.endMode = c.endMode;
    // The banner for a completed mode starts with this name, so it is set before the stage opens.
    RAMMode::nameUI = "Classic";
    openStage();
    gui().SkipMission();
    releaseFight();
    // With game time frozen, the five-second wait can end only if it runs on real time.
    engine.time().setTimeScale(0.0f);
    if (c.playerDies) {
        engine::GameObject* fighter = engine.createObject("Player");
        fighter->addComponent<SetupScript>()->nameLayer_body = "Player";
        auto* health = fighter->addComponent<HealthScript>();
        health->isPlayer = true;
        // One point of health, so that the single hit below is deadly. The frame in between lets
        // the components start first.
        health->health = 1;
        engine.frame();
        health->changeHealth(1);
        EXPECT_TRUE(BadLogic::lose);
    } else {
        auto* roster = engine.createObject("Roster")->addComponent<EnemiesManager>();
        engine.frame();
        // This roster has no enemies counted, so one removal is already the last kill and wins the
        // fight. KillRewardShowsOnTheCoinLabel sets a total of three to avoid just that.
        roster->removeEnemy_({});
        EXPECT_TRUE(BadLogic::win);
    }
    EXPECT_EQ(text("txtBanner"), c.banner);
    EXPECT_FALSE(shown("btnPause"));
    const double start = now();
    // The limit of 400 frames leaves room beyond the five seconds, and a panel that never appears
    // fails here instead of hanging the test.
    ASSERT_TRUE(runUntil([this, &c] { return shown(c.panel); }, 400));
    EXPECT_NEAR(now() - start, 5.0, 1.5 * kFrame);
    EXPECT_TRUE(BadLogic::pause);
    EXPECT_EQ(timeScale(), 0.0f);
}

// In a two-player match the first fighter's death, which sets lose, is player 2's victory, and the
// other ending is player 1's. Both show SoloEndPanel in place of the win and lose titles.
INSTANTIATE_TEST_SUITE_P(
    Ends, Ending,
    ::testing::Values(EndingCase{"Won", false, false, false, "WIN!", "titleWin"},
                      EndingCase{"ModeCompleted", false, true, false, "Classic\r\nCompleted!", "titleWin"},
                      EndingCase{"Lost", false, false, true, "LOSE!", "titleLose"},
                      EndingCase{"SecondFighterFallsFirstPlayerWins", true, false, false, "Player 1 win !", "SoloEndPanel"},
                      EndingCase{"FirstFighterFallsSecondPlayerWins", true, false, true, "Player 2 win !", "SoloEndPanel"}),
    testing_support::CaseName{});

struct RosterCopyCase {
    const char* name;
    bool endless;
    bool twoPlayer;
};

class RosterCopies : public Screen, public ::testing::WithParamInterface<RosterCopyCase> {};

// Level scenes make the roster before the screens: it still finds the controller it is built with.
TEST_P(RosterCopies, TheControllersModeFlags) {
    options.endless = GetParam().endless;
    options.twoPlayer = GetParam().twoPlayer;
    // Roster and stage share one construction block, with the roster first. The flag is checked
    // right after the block closes, without running a frame.
    engine.beginConstruction();
    auto* roster = engine.createObject("Roster")->addComponent<EnemiesManager>();
    match_test::buildStage(engine, options);
    engine.endConstruction();
    EXPECT_EQ(roster->endlessMode, GetParam().endless);
}

// The two-player row expects false: that option must not be taken for endless mode.
INSTANTIATE_TEST_SUITE_P(Modes, RosterCopies,
                         ::testing::Values(RosterCopyCase{"Level", false, false}, RosterCopyCase{"Endless", true, false},
                                           RosterCopyCase{"TwoPlayer", false, true}),
                         testing_support::CaseName{});

TEST_F(Screen, KillRewardShowsOnTheCoinLabel) {
    // Set before the stage opens, because the label shows the amount from the start.
    CoinManager::coin = 5;
    openStage();
    EXPECT_EQ(text("txtCoin"), "5");
    auto* roster = engine.createObject("Roster")->addComponent<EnemiesManager>();
    engine.frame();
    // Three enemies in total make this an ordinary kill and not the winning one. Its reward is 10
    // coins, 5 + 10 = 15.
    roster->numTotalEnemy = 3;
    roster->removeEnemy_({});
    EXPECT_EQ(text("txtCoin"), "15");
}

TEST_F(Screen, EndlessCountsKillsWithoutCoins) {
    options.endless = true;
    openStage();
    EXPECT_FALSE(shown("txtCoin"));
    EXPECT_EQ(text("txtTitle"), "击杀 :");
    releaseFight();
    engine.runFrames(120);
    EXPECT_EQ(text("txtTime"), "") << "the timer does not run";
    // Under the kills title the time label serves as the kill counter, written through
    // setTextTime. That is why the timer must leave it empty during the 120 frames above.
    screen().setTextTime(3);
    EXPECT_EQ(text("txtTime"), " 3");
}

// Registers the two-player scene under its real name, so that a retry can load it again.
struct TwoPlayer : Screen {
    TwoPlayer() {
        options.twoPlayer = true;
        addLevels({std::string(sceneNames::TwoPlayer)});
    }
};

TEST_F(TwoPlayer, SecondControlsShowFromTheCountdownUntilAPause) {
    open(std::string(sceneNames::TwoPlayer));
    EXPECT_FALSE(shown("MissionPanel"));
    EXPECT_FALSE(shown("CanvasPlayerSecond"));
    // No mission panel has to be skipped here: the countdown starts by itself a moment after
    // opening.
    ASSERT_TRUE(runUntil([this] { return countingDown(); }, 60));
    EXPECT_TRUE(shown("CanvasPlayerSecond"));
    releaseFight();

    // A pause hides the second player's controls and brings up the two-player pause panel, not the
    // usual one. Resuming undoes both and restores the fight's speed.
    screen().clickPause();
    EXPECT_FALSE(shown("CanvasPlayerSecond"));
    EXPECT_TRUE(shown("SoloPausePanel"));
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_EQ(timeScale(), 0.0f);

    SoloModeManager::Instance->click_Resume();
    EXPECT_TRUE(shown("CanvasPlayerSecond"));
    EXPECT_FALSE(shown("SoloPausePanel"));
    EXPECT_EQ(timeScale(), kNormalSpeed);
}

TEST_F(TwoPlayer, ResultNamesTheWinnerAndRetryCountsDownAgain) {
    open(std::string(sceneNames::TwoPlayer));
    releaseFight();
    // OnLose stands for the death of the first fighter, so the result names player 2.
    gui().OnLose();
    EXPECT_TRUE(shown("SoloEndPanel"));
    EXPECT_EQ(text("txtSoloResult"), "player 2 win !") << "the first fighter fell";
    EXPECT_FALSE(shown("EndGamePanel"));
    EXPECT_FALSE(shown("GUIPlay"));
    EXPECT_FALSE(shown("CanvasPlayerSecond"));

    SoloModeManager::Instance->click_Retry();
    // The retry takes effect during this frame; the build count of 2 shows that the stage was
    // really made anew and not just reset.
    engine.frame();
    ASSERT_EQ(stageBuilds, 2);
    EXPECT_EQ(sceneName(), sceneNames::TwoPlayer);
    engine.frame();
    // Measured after the new stage has had a frame to start. The countdown is due half a second of
    // real time later.
    const double start = now();
    EXPECT_FALSE(shown("MissionPanel"));
    EXPECT_FALSE(shown("SoloEndPanel"));
    ASSERT_TRUE(runUntil([this] { return countingDown(); }, 60));
    EXPECT_NEAR(now() - start, 0.5, 1.5 * kFrame);
}

TEST_F(TwoPlayer, MenuButtonLeavesForTheMenu) {
    open(std::string(sceneNames::TwoPlayer));
    gui().OnCompleted();
    EXPECT_EQ(text("txtSoloResult"), "player 1 win !") << "the second fighter fell";
    SoloModeManager::Instance->click_Menu();
    // The panel goes at once, while the change of scene needs some frames, hence the wait below.
    EXPECT_FALSE(shown("SoloEndPanel"));
    ASSERT_TRUE(runUntil([this] { return sceneName() == sceneNames::MainMenu; }, 30));
}

}  // namespace
