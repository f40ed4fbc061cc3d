// Winning the last level of a mode: Classic's opens Dojo for free, so the next menu start's
// mode list shows Dojo open with its first level reachable; Dojo's opens Foundry the same
// way; Foundry's, the last mode's, opens nothing and writes no key for a mode that is not there.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "content/menu/ModeListPanel.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickByName.h"
#include "engine/ui/RectTransform.h"
#include "frame/BadLogic.h"
#include "frame/RAMMode.h"
#include "modes/ButtonMode.h"
#include "modes/EnemiesManager.h"
#include "modes/SelectModeManager.h"
#include "modes/SelectModeScript.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace {

struct LastLevelCase {
    const char* name;
    const char* scene;
    const char* next;  // the mode the win opens; empty: none
};

struct ModeUnlockFlow : ::testing::TestWithParam<LastLevelCase> {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder data;
    ModeUnlockFlow() { statics.keep(SelectModeManager::Instance, SelectModeScript::Instance); }
};

TEST_P(ModeUnlockFlow, WinningAModesLastLevelOpensTheNextAtTheNextMenuStart) {
    const LastLevelCase& c = GetParam();
    Options options;
    options.dataDir = data.path().string();
    options.autoplay = true;
    options.seed = 1;
    options.scene = c.scene;
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    engine::Engine& e = session.engine();
    EXPECT_EQ(RAMMode::keyModeNext, c.next);
    const std::string next = c.next;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(next + "unlocked"), 0);

    auto runUntil = [&](auto done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) session.frame();
        return done();
    };
    // The bot presses start; once the fight runs every enemy falls at once (the kill-all
    // booster's way), so the level is won whatever the bot could do against its boss. A wave
    // level's enemies come one at a time after that, and each falls the same way.
    session.frame();
    ASSERT_TRUE(runUntil([&] { return !BadLogic::pause && EnemiesManager::Instance; }, 60 * 10));
    for (int felled = 0; felled < 20 && !BadLogic::win; ++felled) {
        session.frame();
        EnemiesManager::Instance->deleteAllEnemy();
    }
    auto endScreenUp = [&] {
        engine::GameObject* button = e.find("btnNextLevel");
        return button && button->activeInHierarchy();
    };
    ASSERT_TRUE(runUntil(endScreenUp, 60 * 10)) << "the end screen follows the win";
    ASSERT_TRUE(BadLogic::win);
    if (next.empty()) {
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("unlocked"));
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("1"));
        return;
    }
    ASSERT_EQ(engine::clickByName(e, "btnMenu"), engine::ClickResult::Clicked);
    ASSERT_TRUE(runUntil([&] { return e.activeScene()->name == "MainMenu"; }, 240));

    engine::GameObject* canvas = e.createObject("ModeCanvas");
    canvas->addComponent<engine::RectTransform>();
    canvas->addComponent<engine::Canvas>()->sortingOrder = 50;
    engine::GameObject* page = buildModeListPanel(canvas)->findChild("scrModes/Cards/page_" + next);
    ASSERT_NE(page, nullptr);
    session.frame();
    ButtonMode* opened = page->findChild("Card/btnMode_" + next)->getComponent<ButtonMode>();
    EXPECT_TRUE(opened->unlocked);
    EXPECT_TRUE(opened->bttnMode->interactable);
    EXPECT_FALSE(page->findChild("btnUnlock_" + next)->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(next + "1"), 4);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeUnlockFlow,
                         ::testing::Values(LastLevelCase{"ClassicOpensDojo", "Classic_15", "Dojo"},
                                           LastLevelCase{"DojoOpensFoundry", "Dojo_10", "Foundry"},
                                           LastLevelCase{"FoundryIsTheLast", "Foundry_10", ""}),
                         testing_support::CaseName{});

}  // namespace
