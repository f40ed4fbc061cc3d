// The level list: each button shows its level's stored state (lock, inviting mark, stars),
// only the mode's levels are shown, and a press starts the level half a real second later
// with the registry filled for the fight; a level without a scene is refused with an error.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "frame/BadLogic.h"
#include "modes/ButtonLevel.h"
#include "tests/modes/MenuFixture.h"
#include "tests/support/CaseName.h"

using engine::ClickResult;
using engine::PlayerPrefs;
using menu_test::MenuFixture;

namespace {

// Opens the level list with chosen values in PlayerPrefs, then checks what the buttons show and
// what a press does. A level's state is stored under the mode's key followed by the level number,
// such as "Classic1", and has to be written before the list is filled by openLevelList or
// _setInfo. A press goes through click, after which frames are run until the scene changes or a
// limit is reached. The outcome of a start is read from the static fields of RAMMode and BadLogic.
constexpr double kFrame = 1.0 / 60.0;

// Counts by the graphic's enabled flag, not by whether the star's object is active.
int litStars(const ButtonLevel& button) {
    int lit = 0;
    for (const auto& star : button.sprStar) lit += star->enabled() ? 1 : 0;
    return lit;
}

// One stored value and the look it must give. In these cases 1 to 3 light that many stars and
// count as completed, 4 is open but not yet won and lights none, and 7 is held to three stars.
struct StateCase {
    const char* name;
    int stored;  // Classic1; 0 = absent
    int stars;
    bool clickable;
    bool completed;
};

class LevelButtonState : public MenuFixture, public ::testing::WithParamInterface<StateCase> {};

TEST_P(LevelButtonState, ShowsTheStoredState) {
    const StateCase& c = GetParam();
    // A 0 is not written at all, so the locked case runs with the key missing.
    if (c.stored != 0) PlayerPrefs::SetInt("Classic1", c.stored);
    openLevelList(RAMMode::MODEINFOS[0]);
    const ButtonLevel& button = *LevelManager::Instance->btnLevels[0];
    EXPECT_EQ(button.txtInfo->text(), "1");
    EXPECT_EQ(litStars(button), c.stars);
    EXPECT_EQ(button.panelBlock->activeSelf(), !c.clickable) << "the lock cover";
    EXPECT_EQ(button.markReachable->activeSelf(), c.stored == 4) << "the mark inviting a first play";
    EXPECT_EQ(button.levelCompleted, c.completed);
    EXPECT_EQ(click("btnLevel1"), c.clickable ? ClickResult::Clicked : ClickResult::NotClickable);
}

INSTANTIATE_TEST_SUITE_P(Stored, LevelButtonState,
                         ::testing::Values(StateCase{"Locked", 0, 0, false, false},
                                           StateCase{"Reachable", 4, 0, true, false},
                                           StateCase{"OneStar", 1, 1, true, true},
                                           StateCase{"TwoStars", 2, 2, true, true},
                                           StateCase{"ThreeStars", 3, 3, true, true},
                                           StateCase{"AboveThreeLightsThree", 7, 3, true, true}),
                         testing_support::CaseName{});

TEST_F(MenuFixture, AModeOfTenLevelsShowsTheFirstTenButtonsAndItsName) {
    openLevelList(RAMMode::MODEINFOS[1]);
    for (int level = 1; level <= LevelManager::kLevelSlots; ++level) {
        std::string name = "btnLevel" + std::to_string(level);
        EXPECT_EQ(engine.find(name) != nullptr, level <= 10) << name;
    }
    EXPECT_EQ(text("txtTitle"), "Dojo hall");
    EXPECT_EQ(LevelManager::Instance->key, "Dojo");
}

TEST_F(MenuFixture, ListingAnotherModeRebuildsEveryButton) {
    // Classic1 earns three stars, so a star or an open lock left over from the first listing would
    // show on the same button once it stands for Dojo1.
    PlayerPrefs::SetInt("Classic1", 3);
    openLevelList(RAMMode::MODEINFOS[0]);
    MODEINFO dojo = RAMMode::MODEINFOS[1];
    LevelManager::Instance->_setInfo(dojo);
    const ButtonLevel& first = *LevelManager::Instance->btnLevels[0];
    EXPECT_EQ(first.key, "Dojo");
    EXPECT_EQ(litStars(first), 0);
    EXPECT_TRUE(first.panelBlock->activeSelf()) << "Dojo1 is locked";
}

struct StartCase {
    const char* name;
    int stored;  // Classic2
    bool replay;
};

class LevelStart : public MenuFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LevelStart, LoadsTheLevelHalfARealSecondLaterWithTheRegistryFilled) {
    PlayerPrefs::SetInt("Classic2", GetParam().stored);
    PlayerPrefs::SetFloat("GAMESPEED", 1.5f);
    // Zeroed so that the 1.5 expected at the end has to come from the stored GAMESPEED.
    BadLogic::speedVelocity = 0.0f;
    openLevelList(RAMMode::MODEINFOS[0]);
    engine.time().setTimeScale(0.0f);  // the wait is in real time
    ASSERT_EQ(click("btnLevel2"), ClickResult::Clicked);
    const double start = now();
    ASSERT_TRUE(runUntil([this] { return sceneName() == "Classic_2"; }, 120));
    // The tolerance of 2.5 frames is about 0.042 s, so the load may come between roughly 0.458 and
    // 0.542 s after the press.
    EXPECT_NEAR(now() - start, 0.5, 2.5 * kFrame);
    EXPECT_EQ(RAMMode::nameMode, "Classic");
    EXPECT_EQ(RAMMode::nameLevel, "2");
    EXPECT_EQ(RAMMode::keyModeNext, "Dojo");
    EXPECT_EQ(RAMMode::replay, GetParam().replay);
    EXPECT_EQ(BadLogic::speedVelocity, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Stored, LevelStart,
                         ::testing::Values(StartCase{"WonBeforeIsAReplay", 2, true},
                                           StartCase{"ReachableIsAFirstPlay", 4, false}),
                         testing_support::CaseName{});

TEST_F(MenuFixture, ALevelWithoutASceneIsRefusedWithAnError) {
    PlayerPrefs::SetInt("Dojo1", 4);
    openLevelList(menu_test::mode("Dojo", "Dojo", 12, ""));
    PlayerPrefs::SetInt("Dojo11", 4);
    // The list is filled again after Dojo11 is stored, so that button 11 takes up the new value
    // and accepts the click.
    LevelManager::Instance->_setInfo(menu_test::mode("Dojo", "Dojo", 12, ""));
    RAMMode::nameMode = "Earlier";
    ASSERT_EQ(click("btnLevel11"), ClickResult::Clicked);
    EXPECT_TRUE(engine::Log::contains("no scene \"Dojo_11\"")) << "names the scene";
    // 60 frames are one second, longer than the half second a normal start waits, so a late load
    // would be noticed.
    engine.runFrames(60);
    EXPECT_EQ(sceneName(), "MainMenu");
    EXPECT_EQ(RAMMode::nameMode, "Earlier") << "the registry is left alone";
}

}  // namespace
