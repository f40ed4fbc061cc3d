// The main menu scene and its controller: the first run's stored values, the opening panel
// and fade, the panel switches with their fades and camera sweeps, the scene loaders, the
// exit and the Back key.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/ClickByName.h"
#include "engine/ui/UiSystem.h"
#include "frame/BadLogic.h"
#include "economy/DailyManager.h"
#include "frame/CoinManager.h"
#include "frame/RAMMode.h"
#include "modes/LevelManager.h"
#include "modes/StartManager.h"
#include "presentation/FadeScript.h"
#include "tests/fighters/FighterFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"

using engine::PlayerPrefs;

namespace {

// The panels that the start test compares and that the switch tests turn on and off as a group. A
// main panel left out of this table would keep its old state between the two halves of a switch
// test.
constexpr std::array<const char*, 8> kPanels = {"GUIStart",      "GUISelectMode", "GUISelect",  "GUIContinue",
                                               "GUIComingSoon", "GUIExit",       "GUIOptions", "GUIBoosters"};

// The base class supplies the engine, so it exists before the input and UI systems that take it.
// The store is declared ahead of both and therefore outlives them on teardown.
struct MenuFixture : FighterFixture {
    testing_support::InstalledStore store;
    engine::InputSystem input{engine};
    engine::UiSystem ui{engine};
    MenuFixture() {
        input.setOutputSize(1920, 1080);
        // Scenes are loaded by name below, so they have to be registered before a test calls
        // openMenu.
        registerScenes(engine);
    }
    void openMenu() {
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
        engine.frame();
    }
    // Opens the menu as a player who has already collected today's daily reward sees it.
    void openMenuAfterTheDailyReward() {
        // The fade is run out first, then the daily window is closed through its own button. The
        // window is checked for because a start may come without it, and then there is nothing to
        // click.
        openMenu();
        framesOfFadeIn();
        if (shown("DailyWindow")) {
            ASSERT_EQ(engine::clickByName(engine, "btnCloseDaily"), engine::ClickResult::Clicked);
        }
    }
    // Reads Instance on every call, so after a second openMenu the tests reach the controller that
    // is current then. It is dereferenced unchecked: the menu has to be open.
    StartManager& manager() { return *StartManager::Instance; }
    engine::GameObject* panel(const char* name) {
        // The object list can hold null entries, hence the check. The first object of that name
        // wins, whether it is active or not.
        for (engine::GameObject* o : engine.allObjects()) {
            if (o && o->name() == name) return o;
        }
        return nullptr;
    }
    bool shown(const char* name) {
        // Looks at the object's own flag only, not at its parents. A name that does not exist also
        // counts as not shown.
        engine::GameObject* o = panel(name);
        return o && o->activeSelf();
    }
    // Frames until the running fade has uncovered the screen.
    int framesOfFadeIn() {
        int frames = 0;
        // The limit of 600 frames turns a fade that never ends into a wrong count instead of a
        // hanging test.
        while (manager().fade->fadingIn() && frames < 600) {
            engine.frame();
            ++frames;
        }
        return frames;
    }
    float cameraX() { return engine::Camera::findMain(engine)->transform().position().x; }
    void back() {
        // The press is only queued up here; the frame that follows lets the menu react to it.
        input.pressKey("escape");
        engine.frame();
    }
};

using MainMenu = MenuFixture;

TEST_F(MainMenu, AFreshInstallWritesTheFirstRunValuesOnce) {
    // Zeroed so that the 1.0 expected below can only have come from the menu's start.
    BadLogic::speedVelocity = 0.0f;
    openMenu();
    EXPECT_TRUE(manager().firstTimePlayGame);
    EXPECT_TRUE(DailyManager::Instance->firstStart) << "the daily reward is told";
    EXPECT_EQ(PlayerPrefs::GetInt("FirstTimePlayGame"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("COIN"), 300);
    EXPECT_EQ(PlayerPrefs::GetInt("Classic1"), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("GAMESPEED"), 1.0f);
    EXPECT_EQ(BadLogic::speedVelocity, 1.0f) << "read back from the store";
    EXPECT_EQ(CoinManager::coin, 300);

    // The player changes what the first run wrote; the next start keeps it.
    PlayerPrefs::SetInt("COIN", 125);
    PlayerPrefs::SetInt("MUSIC", 0);
    PlayerPrefs::SetFloat("GAMESPEED", 1.5f);
    PlayerPrefs::Save();
    // Reopening after Save makes the second start work from what was really stored, including the
    // first-run mark.
    store.reopen();
    // The store now holds 1.5, so a speed still at zero after the second start shows that the menu
    // did not copy it.
    BadLogic::speedVelocity = 0.0f;
    openMenu();
    EXPECT_FALSE(manager().firstTimePlayGame);
    EXPECT_FALSE(DailyManager::Instance->firstStart);
    EXPECT_EQ(PlayerPrefs::GetInt("COIN"), 125);
    EXPECT_EQ(PlayerPrefs::GetInt("MUSIC"), 0);
    EXPECT_EQ(BadLogic::speedVelocity, 0.0f) << "only the first run and a level start copy the speed";
    EXPECT_EQ(CoinManager::coin, 125);
}

TEST_F(MainMenu, ANormalStartShowsTheTitleWithASecondOfFadeIn) {
    openMenu();
    // Exactly one panel of the table may be up. The name is wrapped in std::string because
    // comparing two const char pointers would compare addresses, not text.
    for (const char* name : kPanels) EXPECT_EQ(shown(name), std::string(name) == "GUIStart") << name;
    ASSERT_TRUE(manager().fade->fadingIn());
    // One second is 60 frames here, with one frame of slack for where the first step falls.
    EXPECT_NEAR(framesOfFadeIn(), 60, 1);
    EXPECT_EQ(manager().fade->color().a, 0);
}

TEST_F(MainMenu, ALoadWithToLevelOpensOnTheLevelListOfTheModePlayedAndClearsIt) {
    // Marks the first run as done, so the menu opens as it does for a returning player.
    PlayerPrefs::SetInt("FirstTimePlayGame", 1);
    PlayerPrefs::SetInt("ToLevel", 1);
    PlayerPrefs::Save();
    // The level list has to take its key from this static, which outlives the scene load.
    RAMMode::nameMode = "Dojo";
    openMenu();
    EXPECT_TRUE(manager().loadLevel);
    EXPECT_TRUE(shown("GUISelect"));
    ASSERT_TRUE(LevelManager::Instance);
    EXPECT_EQ(LevelManager::Instance->key, "Dojo");
    EXPECT_FALSE(shown("GUIStart"));
    EXPECT_FALSE(shown("GUISelectMode"));
    // The test itself does not call Save after the menu has opened, so a zero read back from the
    // reopened store means the menu saved its own change.
    store.reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("ToLevel"), 0) << "saved";
    openMenu();
    EXPECT_FALSE(manager().loadLevel);
    EXPECT_TRUE(shown("GUIStart"));
}

// One operation of the menu controller: the panels it shows and hides, its fade (frames of
// fade-in, 0 for none) and the side its camera sweep goes to (+1 to the right, -1 to the left,
// 0 for none).
struct SwitchCase {
    const char* name;
    // A pointer to member, so that one test body can call each operation on the live controller.
    void (StartManager::*operation)();
    std::vector<const char*> shows;
    std::vector<const char*> hides;
    int fadeFrames;
    int sweep;
};

struct PanelSwitches : MenuFixture, ::testing::WithParamInterface<SwitchCase> {
    void setAll(bool active) {
        for (const char* name : kPanels) {
            // Panels that the scene does not have are passed over.
            if (engine::GameObject* o = panel(name)) o->setActive(active);
        }
    }
};

// Runs the operation twice, from opposite starting states: with every panel on, so that each hide
// is a real change, then with every panel off, so that each show is one. A single run could pass
// just because a panel already stood right. The fade and sweep are measured on the second run.
TEST_P(PanelSwitches, ShowAndHideTheirPanelsWithTheirFadeAndSweep) {
    const SwitchCase& row = GetParam();
    openMenu();
    // The opening fade must be over, or its frames would be counted as the operation's own.
    framesOfFadeIn();
    setAll(true);
    (manager().*row.operation)();
    for (const char* name : row.hides) EXPECT_FALSE(shown(name)) << name;
    setAll(false);
    // No frame has run since the first call, so this is still the camera's resting place and not a
    // point within a sweep.
    float before = cameraX();
    (manager().*row.operation)();
    // A listed panel that the scene lacks passes; one that exists must be on.
    for (const char* name : row.shows) EXPECT_TRUE(!panel(name) || shown(name)) << name;
    engine.frame();
    float moved = cameraX() - before;
    // Reduces the movement to its sign, since the table gives only a direction. A move of -0.3
    // counts as -1.
    EXPECT_EQ(moved > 0.0f ? 1 : moved < 0.0f ? -1 : 0, row.sweep);
    // The frame above already used up one step of the fade, so it is added back: 14 more frames
    // make 15. Without a fade the sum is 0 + 1, which is why a 0 in the table is compared as 1.
    EXPECT_NEAR(framesOfFadeIn() + 1, row.fadeFrames == 0 ? 1 : row.fadeFrames, 1);
    // Half a second of frames, after which the camera must stand at its exact starting value, not
    // merely near it.
    for (int i = 0; i < 30; ++i) engine.frame();
    EXPECT_EQ(cameraX(), before) << "the sweep comes back";
}

using SM = StartManager;
// In this table a fade and a sweep go together: rows with 15 frames also name a side, and rows
// with 0 frames have no sweep. An empty list just skips its loop, as for offAll, which shows
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Operations, PanelSwitches,
    ::testing::Values(
        SwitchCase{"one_player", &SM::one_player, {"GUIContinue"}, {"GUIStart"}, 15, 1},
        SwitchCase{"click_Back_Continue", &SM::click_Back_Continue, {"GUIStart"}, {"GUIContinue"}, 15, -1},
        SwitchCase{"activeSelectMode", &SM::activeSelectMode, {"GUISelectMode"},
                   {"GUIContinue", "GUIStart", "GUISelect"}, 15, 1},
        SwitchCase{"levelMan_clickBack", &SM::levelMan_clickBack, {"GUISelectMode"},
                   {"GUIContinue", "GUIStart", "GUISelect"}, 15, 1},
        SwitchCase{"modeMan_back", &SM::modeMan_back, {"GUIContinue"}, {"GUIStart", "GUISelectMode"}, 15, 1},
        SwitchCase{"activeLevelManager", &SM::activeLevelManager, {"GUISelect"},
                   {"GUIContinue", "GUISelectMode", "GUIStart"}, 15, -1},
        SwitchCase{"click_Back_ComingSoon", &SM::click_Back_ComingSoon, {"GUIStart"},
                   {"GUIComingSoon", "GUIContinue"}, 15, -1},
        SwitchCase{"click_Exit", &SM::click_Exit, {"GUIExit"}, {"GUIComingSoon"}, 0, 0},
        SwitchCase{"click_No_Exit", &SM::click_No_Exit, {}, {"GUIExit", "GUIComingSoon"}, 0, 0},
        SwitchCase{"click_Options", &SM::click_Options, {"GUIOptions"}, {"GUIComingSoon"}, 0, 0},
        SwitchCase{"click_Back_Options", &SM::click_Back_Options, {"GUIStart"}, {"GUIOptions", "GUIComingSoon"},
                   15, -1},
        SwitchCase{"click_Boosters", &SM::click_Boosters, {"GUIBoosters"}, {"GUIComingSoon"}, 15, -1},
        SwitchCase{"clik_Back_Boosters", &SM::clik_Back_Boosters, {}, {"GUIBoosters", "GUIComingSoon"}, 15, 1},
        SwitchCase{"offAll", &SM::offAll, {}, {"GUIStart"}, 0, 0}),
    testing_support::CaseName{});

TEST_F(MainMenu, ActiveSelectModeRunsTimeAtNormalSpeed) {
    openMenu();
    // Stops time first, so that the operation has something to put right.
    engine.time().setTimeScale(0.0f);
    manager().activeSelectMode();
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(MainMenu, TwoPlayerLoadsItsSceneAQuarterSecondLaterWithTheSpeedLeftAlone) {
    // With the first run marked as done, the start does not write its own speed over the 1.7
    // stored next.
    PlayerPrefs::SetInt("FirstTimePlayGame", 1);
    PlayerPrefs::SetFloat("GAMESPEED", 1.7f);
    BadLogic::speedVelocity = 0.0f;
    openMenu();
    manager().click_2Player();
    EXPECT_FALSE(shown("GUIStart"));
    EXPECT_FALSE(shown("GUIContinue"));
    // At 60 frames a second, 13 frames are about 0.22 s, just short of the delay; the 4 more below
    // make 17, about 0.28 s, just past it.
    engine.runFrames(13);
    EXPECT_EQ(engine.activeScene()->name, "MainMenu");
    engine.runFrames(4);
    EXPECT_EQ(engine.activeScene()->name, "2 Player");
    EXPECT_EQ(BadLogic::speedVelocity, 0.0f);
}

TEST_F(MainMenu, EndlessModeHidesTheMenuAndLoadsItsScene) {
    openMenu();
    manager().click_EndlessMode();
    EXPECT_FALSE(shown("GUIStart"));
    EXPECT_FALSE(shown("GUIContinue"));
    // A second and a half is only an upper bound here; the exact delay is not checked.
    engine.runFrames(90);
    EXPECT_EQ(engine.activeScene()->name, "EndlessMode");
}

TEST_F(MainMenu, YesOnTheExitConfirmationQuits) {
    openMenuAfterTheDailyReward();
    manager().click_Exit();
    // Asking to leave must not quit by itself; only the Yes button may set the request.
    EXPECT_FALSE(engine.quitRequested());
    ASSERT_EQ(engine::clickByName(engine, "btnYesExit"), engine::ClickResult::Clicked);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MainMenu, BackOnTheTitleAsksToLeaveAndBackAgainStays) {
    openMenuAfterTheDailyReward();
    back();
    EXPECT_TRUE(shown("GUIExit"));
    // The same key now meets the open confirmation and has to close it, not confirm it.
    back();
    EXPECT_FALSE(shown("GUIExit"));
    EXPECT_TRUE(shown("GUIStart"));
    EXPECT_FALSE(engine.quitRequested());
}

TEST_F(MainMenu, BackWalksFromTheLevelListToTheTitle) {
    openMenuAfterTheDailyReward();
    // Goes forward by clicks on the real buttons, one screen at a time. Each fade is run out
    // before the next click, and a failed click stops the test because the later buttons depend on
    // it.
    for (const char* button : {"btnOnePlayer", "btnModes", "btnMode_Classic"}) {
        ASSERT_EQ(engine::clickByName(engine, button), engine::ClickResult::Clicked) << button;
        framesOfFadeIn();
    }
    ASSERT_TRUE(shown("GUISelect"));
    // After each Back: the main panel in view, and whether the exit confirmation is open.
    const std::pair<const char*, bool> steps[] = {
        {"GUISelectMode", false}, {"GUIContinue", false}, {"GUIStart", false}, {"GUIStart", true}};
    // The last step leaves GUIStart in view and opens the confirmation over it, so the title
    // appears twice in the list, first without and then with the question.
    for (const auto& [inView, asking] : steps) {
        back();
        framesOfFadeIn();
        for (const char* main : {"GUISelect", "GUISelectMode", "GUIContinue", "GUIStart"}) {
            EXPECT_EQ(shown(main), std::string(main) == inView) << main << " after Back to " << inView;
        }
        EXPECT_EQ(shown("GUIExit"), asking) << inView;
    }
}

TEST_F(MainMenu, TheDailyTileOpensTheDailyWindowAgain) {
    openMenuAfterTheDailyReward();
    // Checked first, so that the window seen after the click was opened by the tile and not left
    // over.
    ASSERT_FALSE(shown("DailyWindow"));
    ASSERT_EQ(engine::clickByName(engine, "btnDaily"), engine::ClickResult::Clicked);
    EXPECT_TRUE(shown("DailyWindow"));
    back();
    EXPECT_FALSE(shown("DailyWindow")) << "Back closes it";
    EXPECT_TRUE(shown("GUIStart"));
}

TEST_F(MainMenu, BackClosesTheOptionsAndTheBoosterShop) {
    openMenuAfterTheDailyReward();
    // Each round has to end on the title again, because the next button is clicked from there. The
    // confirmation must stay shut too: one press of Back closes one thing and does not go on to
    // ask about leaving.
    for (const char* button : {"btnOptions", "btnBoosters"}) {
        ASSERT_EQ(engine::clickByName(engine, button), engine::ClickResult::Clicked) << button;
        framesOfFadeIn();
        back();
        framesOfFadeIn();
        EXPECT_FALSE(shown("GUIOptions")) << button;
        EXPECT_FALSE(shown("GUIBoosters")) << button;
        EXPECT_TRUE(shown("GUIStart")) << button;
        EXPECT_FALSE(shown("GUIExit")) << button;
    }
}

}  // namespace
