// The main menu: the first mode's level buttons show their stored state, a locked level
// cannot be pressed, a level button starts its level as the level list does, and the two
// two-player buttons load their scenes.
#include "content/MainMenu.h"

#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "content/screens/UiIcon.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/ClickByName.h"
#include "engine/ui/UiSystem.h"
#include "frame/RAMMode.h"
#include "tests/fighters/FighterFixture.h"
#include "tests/support/InstalledStore.h"

namespace {

constexpr engine::Color kEarned = engine::Color::rgba8(0xFF, 0xD2, 0x3F);

struct MainMenu : FighterFixture {
    testing_support::InstalledStore store;
    engine::InputSystem input{engine};
    engine::UiSystem ui{engine};
    MainMenu() {
        input.setOutputSize(1920, 1080);
        registerScenes(engine);
    }
    void openMenu() {
        ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
        engine.frame();
    }
    int earnedStars(int level) {
        engine::GameObject* button = engine.find("btnLevel" + std::to_string(level));
        int earned = 0;
        for (UiIcon* icon : button->getComponentsInChildren<UiIcon>()) {
            if (icon->kind == IconKind::Star && icon->color == kEarned) ++earned;
        }
        return earned;
    }
};

TEST_F(MainMenu, LevelButtonsShowTheStoredStates) {
    struct Row {
        int stored;
        engine::ClickResult click;
        int stars;
    };
    const Row rows[kMenuLevelButtons] = {{2, engine::ClickResult::Clicked, 2},
                                         {3, engine::ClickResult::Clicked, 3},
                                         {4, engine::ClickResult::Clicked, 0},
                                         {0, engine::ClickResult::NotClickable, 0},
                                         {0, engine::ClickResult::NotClickable, 0}};
    for (int level = 1; level <= kMenuLevelButtons; ++level) {
        engine::PlayerPrefs::SetInt("Classic" + std::to_string(level), rows[level - 1].stored);
    }
    openMenu();
    for (int level = kMenuLevelButtons; level >= 1; --level) {
        EXPECT_EQ(earnedStars(level), rows[level - 1].stars) << level;
    }
    for (int level : {5, 4}) {
        EXPECT_EQ(engine::clickByName(engine, "btnLevel" + std::to_string(level)), engine::ClickResult::NotClickable);
    }
    engine.frame();
    EXPECT_EQ(engine.activeScene()->name, "MainMenu") << "a locked level does not start";
}

TEST_F(MainMenu, ALevelButtonStartsItsLevelAsTheLevelListDoes) {
    engine::PlayerPrefs::SetInt("Classic2", 1);
    engine::PlayerPrefs::SetFloat("GAMESPEED", 1.5f);
    openMenu();
    ASSERT_EQ(engine::clickByName(engine, "btnLevel2"), engine::ClickResult::Clicked);
    EXPECT_EQ(RAMMode::nameMode, "Classic");
    EXPECT_EQ(RAMMode::nameLevel, "2");
    EXPECT_TRUE(RAMMode::replay) << "won before";
    EXPECT_EQ(BadLogic::speedVelocity, 1.5f);
    engine.runFrames(2);
    EXPECT_EQ(engine.activeScene()->name, "Classic_2");
}

TEST_F(MainMenu, TheTwoPlayerButtonsLoadTheirScenes) {
    for (const auto& [button, scene] : {std::pair{"btnTwoPlayer", "2 Player"}, std::pair{"btnBoxer", "2PlayerBoxer"}}) {
        openMenu();
        ASSERT_EQ(engine::clickByName(engine, button), engine::ClickResult::Clicked) << button;
        engine.runFrames(2);
        EXPECT_EQ(engine.activeScene()->name, scene);
    }
}

TEST_F(MainMenu, OpeningClearsTheWayBackToTheLevelList) {
    engine::PlayerPrefs::SetInt("ToLevel", 1);
    openMenu();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ToLevel"), 0);
    store.reopen();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ToLevel"), 0) << "saved";
}

}  // namespace
