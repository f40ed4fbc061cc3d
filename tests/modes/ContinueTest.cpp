// The hub's continue card: with no level started yet it says so, shows a best of 0 and its
// button does nothing; after a level was started it names the mode and level and starts
// that level again as a first play. A stored mode without scenes is refused with an error.
// The hub's versus menu loads either two-player match.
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
        openMenu();
        show("GUIContinue");
    }
    void storeContinue(const char* mode, int level) {
        PlayerPrefs::SetString(StoredKeys::MODE_CONTINUE, mode);
        PlayerPrefs::SetInt(StoredKeys::LEVEL_CONTINUE, level);
    }
};

TEST_F(Continue, BeforeAnyLevelSaysThereIsNoRecordAndDoesNothing) {
    openHub();
    EXPECT_EQ(text("txtInfo"), "< No record >");
    EXPECT_EQ(text("txtbestKIll"), "<Best kills = 0 >");
    ASSERT_EQ(click("btnContinue"), ClickResult::Clicked);
    engine.runFrames(60);
    EXPECT_EQ(sceneName(), "MainMenu");
}

TEST_F(Continue, AfterLevelFiveNamesItAndStartsItAsAFirstPlay) {
    storeContinue("Classic", 5);
    PlayerPrefs::SetInt("Classic5", 2);  // won before: continuing still counts as a first play
    PlayerPrefs::SetInt(StoredKeys::BESTKILL, 14);
    openHub();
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

TEST_P(TwoPlayerChoice, TheHubsVersusMenuLoadsTheMatch) {
    openHub();
    EXPECT_EQ(click(GetParam().button), ClickResult::Hidden) << "behind the versus button";
    ASSERT_EQ(click("btnVersus"), ClickResult::Clicked);
    ASSERT_EQ(click(GetParam().button), ClickResult::Clicked);
    ASSERT_TRUE(runUntil([this] { return sceneName() == GetParam().scene; }, 120));
}

INSTANTIATE_TEST_SUITE_P(Matches, TwoPlayerChoice,
                         ::testing::Values(HubCase{"Classic", "btnClassic", "2 Player"},
                                           HubCase{"Boxer", "btnBoxer", "2PlayerBoxer"}),
                         testing_support::CaseName{});

}  // namespace
