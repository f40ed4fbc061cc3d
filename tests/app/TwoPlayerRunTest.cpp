// Two-player matches from the main menu, headless: the versus panel opens "2 Player" or
// "2PlayerBoxer", the countdown releases the fight, one fighter falls apart, and the banner and
// then the result panel name the fighter still standing, in either language.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "combat/HealthScript.h"
#include "fighters/PlayerMovement.h"
#include "fighters/PlayerNumberTwoMovement.h"
#include "frame/BadLogic.h"
#include "modes/GUIManager.h"
#include "tests/app/MenuSessionFixture.h"
#include "tests/support/CaseName.h"

namespace {

struct FallCase {
    const char* name;
    const char* button;  // on the versus panel
    const char* scene;
    const char* language;
    bool firstFalls;  // the fighter on the primary controls, else the second player's
    const char* banner;
    const char* result;
};

struct TwoPlayerRun : menu_session::MenuSessionFixture, ::testing::WithParamInterface<FallCase> {};

// The damage the fighter's parts would report, as much as it has health left.
void fell(HealthScript& health) { health.changeHealth(health.health - health.dame); }

TEST_P(TwoPlayerRun, TheResultNamesTheFighterStillStanding) {
    const FallCase& c = GetParam();
    options.language = c.language;
    input(std::string(menu_session::kToHub) + R"(, {"frame": 90, "click": "btnTwoPlayer"}, {"frame": 110, "click": ")" +
          c.button + R"("})");
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    engine::Engine& e = session.engine();
    ASSERT_TRUE(runUntil(session, [&] { return scene(session) == c.scene; }, 200)) << "through the menu by clicks";
    ASSERT_TRUE(runUntil(session, [&] { return fightRuns(e); }, 600)) << "the fight runs";
    session.frame();

    HealthScript* health = nullptr;
    if (c.firstFalls) {
        health = PlayerMovement::Instance->getComponent<HealthScript>();
    } else {
        health = PlayerNumberTwoMovement::Instance->getComponent<HealthScript>();
    }
    ASSERT_NE(health, nullptr);
    fell(*health);
    session.frame();
    EXPECT_EQ(shownText(e, "txtBanner"), c.banner);
    ASSERT_TRUE(runUntil(session, [&] { return panelShown(e, "SoloEndPanel"); }, 6 * 60)) << "the result follows";
    ASSERT_TRUE(session.finish(0));

    nlohmann::json r = report();
    EXPECT_EQ(r["outcome"], c.firstFalls ? "lose" : "win");
    EXPECT_EQ(r["texts"]["txtBanner"], std::string(c.banner));
    EXPECT_EQ(r["texts"]["txtSoloResult"], std::string(c.result));
}

INSTANTIATE_TEST_SUITE_P(
    Matches, TwoPlayerRun,
    ::testing::Values(
        FallCase{"ClassicFirstFalls", "btnClassic", "2 Player", "DefaultLanguage", true, "Player 2 win !", "player 2 win !"},
        FallCase{"ClassicSecondFalls", "btnClassic", "2 Player", "DefaultLanguage", false, "Player 1 win !",
                 "player 1 win !"},
        FallCase{"BoxerFirstFallsInChinese", "btnBoxer", "2PlayerBoxer", "ChineseSimplified", true, "玩家 2 获胜 !",
                 "玩家 2 获胜 !"},
        FallCase{"BoxerSecondFallsInChinese", "btnBoxer", "2PlayerBoxer", "ChineseSimplified", false, "玩家 1 获胜 !",
                 "玩家 1 获胜 !"}),
    testing_support::CaseName{});

}  // namespace
