// The health bars in whole fights, headless: hidden while the tutorial, the mission panel or
// the end screen is up, shown while the fight runs (the report's "healthBars" says so per
// fighter), and in a two-player match the two bars at the top, mirrored about the timer, each
// in its own fighter's colour and emptying towards the outer edge.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "app/RunReport.h"
#include "combat/HealthBar.h"
#include "combat/HealthScript.h"
#include "content/screens/HudHealthBar.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycast.h"
#include "fighters/PlayerMovement.h"
#include "fighters/PlayerNumberTwoMovement.h"
#include "frame/SetupScript.h"
#include "frame/StoredKeys.h"
#include "tests/app/MenuSessionFixture.h"

namespace {

struct HealthBarsRun : menu_session::MenuSessionFixture {
    HealthBarsRun() { input(""); }
    // Each fighter's bar as the report gives it: all shown, or all hidden.
    static void expectAllShown(engine::Engine& e, bool shown, const char* when) {
        nlohmann::json bars = buildReport(e, 0)["healthBars"];
        ASSERT_FALSE(bars.empty()) << when;
        for (const nlohmann::json& bar : bars) EXPECT_EQ(bar["shown"], shown) << when << ": " << bar.dump();
    }
    static bool endScreenUp(engine::Engine& e) { return objectShown(e, "btnNextLevel"); }
};

TEST_F(HealthBarsRun, HiddenUnderTheTutorialAndTheEndScreenShownInTheFight) {
    options.scene = "Classic_1";
    options.autoplay = true;
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    engine::Engine& e = session.engine();
    ASSERT_TRUE(runUntil(session, [&] { return panelShown(e, "TutorialPanel"); }, 60));
    expectAllShown(e, false, "under the tutorial");
    ASSERT_TRUE(runUntil(session, [&] { return fightRuns(e); }, 60 * 20));
    expectAllShown(e, true, "in the fight");
    ASSERT_TRUE(runUntil(session, [&] { return endScreenUp(e); }, 60 * 90)) << "the bot wins";
    expectAllShown(e, false, "under the end screen");
    ASSERT_TRUE(session.finish(0));
    nlohmann::json bars = report()["healthBars"];
    ASSERT_EQ(bars.size(), 1u) << "the beaten enemy is gone";
    EXPECT_EQ(bars[0]["name"], "Player");
    EXPECT_GT(bars[0]["fraction"].get<double>(), 0.0);
}

TEST_F(HealthBarsRun, HiddenUnderTheMissionPanel) {
    options.scene = "Classic_5";
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    engine::PlayerPrefs::SetInt(StoredKeys::NEVERSHOWAGAIN, 1);  // the tutorial was seen
    engine::Engine& e = session.engine();
    ASSERT_TRUE(runUntil(session, [&] { return panelShown(e, "MissionPanel"); }, 60));
    expectAllShown(e, false, "under the mission panel");
    EXPECT_EQ(buildReport(e, 0)["healthBars"].size(), 4u) << "the player and three enemies";
}

// Both players' bars sit level on either side of the timer, as wide, each bound to its own
// fighter and painted in that fighter's colour; the second player's empties to the right.
TEST_F(HealthBarsRun, TwoPlayersBarsAreMirroredInTheirColours) {
    options.scene = "2 Player";
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    engine::Engine& e = session.engine();
    ASSERT_TRUE(runUntil(session, [&] { return fightRuns(e); }, 60 * 10));
    expectAllShown(e, true, "in the match");

    engine::Vec2 output = engine::uiOutputSize(e);
    auto hudBar = [&](const char* name) { return e.find(name)->getComponent<screens::HudHealthBar>(); };
    screens::HudHealthBar* first = hudBar("PlayerBar");
    screens::HudHealthBar* second = hudBar("SecondPlayerBar");
    ASSERT_TRUE(first && second);
    engine::UiFrame left = *engine::Canvas::locate(first->gameObject(), output);
    engine::UiFrame right = *engine::Canvas::locate(second->gameObject(), output);
    EXPECT_NEAR(left.pixels().min.x + right.pixels().max.x, output.x, 0.5f) << "mirrored about the middle";
    EXPECT_FLOAT_EQ(left.pixels().min.y, right.pixels().min.y);
    EXPECT_FLOAT_EQ(left.pixels().size().x, right.pixels().size().x);

    HealthScript* secondHealth = PlayerNumberTwoMovement::Instance->getComponent<HealthScript>();
    ASSERT_EQ(first->bar(), PlayerMovement::Instance->getComponent<HealthBar>());
    ASSERT_EQ(second->bar(), secondHealth->getComponent<HealthBar>());
    secondHealth->changeHealth(secondHealth->health / 2);
    for (int i = 0; i < 40; ++i) session.frame();

    auto fill = [](const screens::HudHealthBar& bar, const engine::UiFrame& frame) {
        engine::DrawList list;
        bar.paint(list, frame, 0);
        return list.shapes().back();  // the health left, painted last
    };
    engine::ShapeItem leftFill = fill(*first, left);
    engine::ShapeItem rightFill = fill(*second, right);
    EXPECT_EQ(leftFill.color, first->bar()->gameObject().getComponent<SetupScript>()->colorNormal);
    EXPECT_EQ(rightFill.color, second->bar()->gameObject().getComponent<SetupScript>()->colorNormal);
    EXPECT_NE(leftFill.color, rightFill.color);
    EXPECT_NEAR(rightFill.size.x, leftFill.size.x * 0.5f, 1.0f) << "half the health left";
    EXPECT_GT(rightFill.center.x, right.pixels().center().x) << "kept against the outer, right-hand edge";
    EXPECT_LT(leftFill.center.x, left.pixels().center().x + 1.0f);
}

}  // namespace
