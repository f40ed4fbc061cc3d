// An endless run from the main menu, headless, with the bot fighting: the player's fighter
// falls, the end screen offers the revive, and after it the run goes on as a fight: the lost
// banner is gone, the controls, the kill counter and the pause button are back, and the Back
// key pauses.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "combat/HealthScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/ClickByName.h"
#include "fighters/PlayerMovement.h"
#include "frame/BadLogic.h"
#include "modes/GUIManager.h"
#include "tests/app/MenuSessionFixture.h"

namespace {

using EndlessReviveRun = menu_session::MenuSessionFixture;

TEST_F(EndlessReviveRun, AfterTheReviveTheFightScreenIsBackAndBackPauses) {
    options.autoplay = true;
    input(std::string(menu_session::kToHub) + R"(, {"frame": 90, "click": "btnEndless"})");
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    engine::Engine& e = session.engine();
    ASSERT_TRUE(runUntil(session, [&] { return scene(session) == "EndlessMode"; }, 200)) << "through the menu by clicks";
    ASSERT_TRUE(runUntil(session, [&] { return fightRuns(e); }, 600)) << "the fight runs";
    EXPECT_EQ(shownText(e, "txtTitle"), "Kills") << "the kill counter's caption, in the game's language";
    for (int i = 0; i < 120; ++i) session.frame();

    // The player's fighter falls apart, as the damage its parts report would make it.
    const std::string kills = shownText(e, "txtTime");
    HealthScript* health = PlayerMovement::Instance->getComponent<HealthScript>();
    health->changeHealth(health->health - health->dame);
    session.frame();
    EXPECT_EQ(shownText(e, "txtBanner"), "LOSE!");
    ASSERT_TRUE(runUntil(session, [&] { return engine::clickByName(e, "btnRellumAds") == engine::ClickResult::Clicked; },
                         6 * 60))
        << "the end screen offers the revive";
    session.frame();
    EXPECT_FALSE(BadLogic::lose);
    EXPECT_FALSE(panelShown(e, "EndGamePanel"));
    EXPECT_EQ(shownText(e, "txtBanner"), "") << "the lost banner goes with the end screen";

    // The revival holds the fighter for a few seconds; then it is steered again.
    ASSERT_TRUE(runUntil(session, [&] { return objectShown(e, "GUIPlay") && objectShown(e, "btnPause"); }, 8 * 60))
        << "the in-fight screen comes back";
    EXPECT_TRUE(objectShown(e, "canvasJoyLeft") || objectShown(e, "canvasJoyRight")) << "the on-screen stick";
    EXPECT_EQ(shownText(e, "txtTitle"), "Kills");
    EXPECT_EQ(shownText(e, "txtTime"), kills) << "the revive keeps the count";
    for (int i = 0; i < 60; ++i) session.frame();
    EXPECT_EQ(shownText(e, "txtBanner"), "");

    session.input().pressKey("escape");
    session.frame();
    EXPECT_TRUE(BadLogic::pause);
    ASSERT_TRUE(session.finish(0));
    nlohmann::json r = report();
    EXPECT_NE(r["panels"].dump().find("PausePanel"), std::string::npos) << r["panels"];
    EXPECT_FALSE(r["texts"].contains("txtBanner")) << r["texts"];
}

}  // namespace
