// The hub's continue card: with no level started yet it offers the first level of the first
// mode ("Start: Classic 1") and starts it as its level button would, or, when even that level
// is locked, says there is no record and does nothing; after a level was started it names the
// mode and level and starts that level again as a first play. A stored mode without scenes is
// refused with an error. The hub's two-player button opens the menu of both matches.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "frame/StoredKeys.h"
#include "modes/ContinueScript.h"
#include "tests/modes/MenuFixture.h"
#include "tests/support/CaseName.h"

using engine::ClickResult;
using engine::PlayerPrefs;
using menu_test::MenuFixture;

namespace {

struct Continue : MenuFixture {
    void openHub() {
        Localization1::Set("Continue", "Continue");
        Localization1::Set("Start: ", "Start: ");
        Localization1::Set("Your first fight", "Your first fight");
        openMenu();
        show("GUIContinue");
    }
    void storeContinue(const char* mode, int level) {
        PlayerPrefs::SetString(StoredKeys::MODE_CONTINUE, mode);
        PlayerPrefs::SetInt(StoredKeys::LEVEL_CONTINUE, level);
    }
};

struct FirstStartCase {
    const char* name;
    int classic1;         // the stored state of the first level; 0 when absent (locked)
    const char* caption;  // what the card says
    const char* info;
    bool starts;
    bool replay;  // the level had been won before, as the level list would pass it on
};

class FirstStart : public Continue, public ::testing::WithParamInterface<FirstStartCase> {};

TEST_P(FirstStart, BeforeAnyLevelTheCardOffersTheFirstLevel) {
    const FirstStartCase& c = GetParam();
    if (c.classic1 != 0) PlayerPrefs::SetInt("Classic1", c.classic1);
    openHub();
    EXPECT_EQ(text("txtCaption"), c.caption);
    EXPECT_EQ(text("txtInfo"), c.info);
    EXPECT_EQ(text("txtbestKIll"), "<Best kills = 0 >");
    ASSERT_EQ(click("btnContinue"), ClickResult::Clicked);
    if (!c.starts) {
        engine.runFrames(60);
        EXPECT_EQ(sceneName(), "MainMenu");
        return;
    }
    ASSERT_TRUE(runUntil([this] { return sceneName() == "Classic_1"; }, 120));
    EXPECT_EQ(RAMMode::nameMode, "Classic");
    EXPECT_EQ(RAMMode::nameLevel, "1");
    EXPECT_EQ(RAMMode::keyModeNext, "Dojo");
    EXPECT_EQ(RAMMode::replay, c.replay);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, FirstStart,
    ::testing::Values(FirstStartCase{"NewProfile", 4, "Start: Classic 1", "Your first fight", true, false},
                      FirstStartCase{"FirstLevelWonWithoutRecord", 2, "Start: Classic 1", "Your first fight", true, true},
                      FirstStartCase{"FirstLevelLocked", 0, "Continue", "< No record >", false, false}),
    testing_support::CaseName{});

// A language chosen while the hub is hidden (the options sit on the title) words it when it shows again.
TEST_F(Continue, TheCardIsWordedAgainEachTimeTheHubShows) {
    PlayerPrefs::SetInt("Classic1", 4);
    openHub();
    EXPECT_EQ(text("txtCaption"), "Start: Classic 1");
    engine.find("GUIContinue")->setActive(false);
    Localization1::Set("Start: ", "开始：");
    Localization1::Set("Classic", "经典");
    show("GUIContinue");
    EXPECT_EQ(text("txtCaption"), "开始：经典 1");
}

TEST_F(Continue, AfterLevelFiveNamesItAndStartsItAsAFirstPlay) {
    storeContinue("Classic", 5);
    PlayerPrefs::SetInt("Classic5", 2);  // won before: continuing still counts as a first play
    PlayerPrefs::SetInt(StoredKeys::BESTKILL, 14);
    openHub();
    EXPECT_EQ(text("txtCaption"), "Continue");
    EXPECT_EQ(text("txtInfo"), "< Classic 5 >");
    EXPECT_EQ(text("txtbestKIll"), "<Best kills = 14 >");
    ASSERT_EQ(click("btnContinue"), ClickResult::Clicked);
    ASSERT_TRUE(runUntil([this] { return sceneName() == "Classic_5"; }, 120));
    EXPECT_EQ(RAMMode::nameMode, "Classic");
    EXPECT_EQ(RAMMode::nameLevel, "5");
    EXPECT_EQ(RAMMode::keyModeNext, "Dojo");
    EXPECT_FALSE(RAMMode::replay);
}

TEST_F(Continue, ShowsTheModesLocalizedName) {
    storeContinue("Dojo", 3);
    openHub();
    EXPECT_EQ(text("txtInfo"), "< Dojo hall 3 >");
}

TEST_F(Continue, AStoredModeWithoutScenesIsRefusedWithAnError) {
    storeContinue("Gone", 2);
    openHub();
    ASSERT_EQ(click("btnContinue"), ClickResult::Clicked);
    EXPECT_TRUE(engine::Log::contains("no scene \"Gone_2\""));
    engine.runFrames(60);
    EXPECT_EQ(sceneName(), "MainMenu");
}

}  // namespace

namespace {

struct HubCase {
    const char* name;
    const char* button;
    const char* scene;
};

class TwoPlayerChoice : public Continue, public ::testing::WithParamInterface<HubCase> {
public:
    TwoPlayerChoice() {
        for (const char* scene : {"2 Player", "2PlayerBoxer"}) {
            engine.scenes().add(scene, [](engine::Engine& e) { e.createObject("Stage"); });
        }
    }
};

TEST_P(TwoPlayerChoice, TheHubsTwoPlayerMenuLoadsTheMatch) {
    openHub();
    EXPECT_EQ(click(GetParam().button), ClickResult::Hidden) << "behind the two-player button";
    EXPECT_EQ(engine.find("btnVersus"), nullptr) << "one way into the two-player matches";
    ASSERT_EQ(click("btnTwoPlayer"), ClickResult::Clicked);
    ASSERT_EQ(click(GetParam().button), ClickResult::Clicked);
    ASSERT_TRUE(runUntil([this] { return sceneName() == GetParam().scene; }, 120));
}

INSTANTIATE_TEST_SUITE_P(Matches, TwoPlayerChoice,
                         ::testing::Values(HubCase{"Classic", "btnClassic", "2 Player"},
                                           HubCase{"Boxer", "btnBoxer", "2PlayerBoxer"}),
                         testing_support::CaseName{});

}  // namespace
