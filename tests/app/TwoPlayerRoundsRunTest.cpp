// Two-player rounds, headless: a best-of-three match through a draw at the time limit, a
// round won on time (less damage taken), knockouts both ways and the result panel naming
// the match's winner in that fighter's colour with the rounds won; the one-round match as it
// always was (no time limit); and the sub-menu's stored choice.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "combat/HealthScript.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "fighters/PlayerMovement.h"
#include "fighters/PlayerNumberTwoMovement.h"
#include "frame/SetupScript.h"
#include "frame/StoredKeys.h"
#include "modes/GUIScreenSpace.h"
#include "modes/RoundReferee.h"
#include "tests/app/MenuSessionFixture.h"

namespace {

constexpr int kRoundFrames = 60 * 100;  // a whole round of 90 game seconds, and the countdown

struct RoundsRun : menu_session::MenuSessionFixture {
    RoundsRun() { input(""); }

    static HealthScript* first() { return PlayerMovement::Instance->getComponent<HealthScript>(); }
    static HealthScript* second() { return PlayerNumberTwoMovement::Instance->getComponent<HealthScript>(); }
    static void fell(HealthScript& health) { health.changeHealth(health.health - health.dame); }
    static engine::ObjectId screenId() { return GUIScreenSpace::Instance->gameObject().instanceId(); }
    // The next round's scene has loaded (a new on-screen layer) and its countdown has released
    // the fight.
    bool nextRoundRuns(GameSession& session, engine::ObjectId old) {
        engine::Engine& e = session.engine();
        return runUntil(session, [&] { return GUIScreenSpace::Instance && screenId() != old && fightRuns(e); }, 60 * 10);
    }
    static int marksWon(engine::Engine& e, int player) {
        int won = 0;
        for (int i = 1; i <= 2; ++i) {
            engine::GameObject* mark = e.find("WinMark" + std::to_string(player) + "_" + std::to_string(i));
            engine::GameObject* filled = mark ? mark->findChild("Won") : nullptr;
            won += filled && filled->activeInHierarchy() ? 1 : 0;
        }
        return won;
    }
};

TEST_F(RoundsRun, BestOfThreeThroughADrawATimeOutAndKnockouts) {
    options.scene = "2 Player";
    options.rounds = 3;
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    engine::Engine& e = session.engine();
    ASSERT_TRUE(runUntil(session, [&] { return fightRuns(e); }, 60 * 10));
    EXPECT_EQ(shownText(e, "txtRound"), "Round 1");
    EXPECT_EQ(shownText(e, "txtTime"), " 90") << "the round's clock counts down";

    // Round 1: nobody is hit for the whole 90 s: a draw, played again.
    engine::ObjectId screen = screenId();
    ASSERT_TRUE(runUntil(session, [&] { return shownText(e, "txtBanner") == "Time! Draw!"; }, kRoundFrames));
    EXPECT_NEAR(GUIScreenSpace::Instance->timer, RoundReferee::kRoundSeconds, 0.05f) << "the time limit is in game seconds";
    EXPECT_FALSE(objectShown(e, "SoloEndPanel"));
    ASSERT_TRUE(nextRoundRuns(session, screen)) << "the round is replayed with both fighters reset";
    EXPECT_EQ(shownText(e, "txtRound"), "Round 2");
    EXPECT_EQ(first()->dame, 0);
    EXPECT_EQ(second()->dame, 0);

    // Round 2: the second player took more damage when the time ran out.
    second()->changeHealth(3);
    first()->changeHealth(1);
    screen = screenId();
    GUIScreenSpace::Instance->timer = RoundReferee::kRoundSeconds - 0.5f;
    ASSERT_TRUE(runUntil(session, [&] { return !shownText(e, "txtBanner").empty(); }, 120));
    EXPECT_EQ(shownText(e, "txtBanner"), "Time! Player 1 takes the round");
    ASSERT_TRUE(nextRoundRuns(session, screen));
    EXPECT_EQ(shownText(e, "txtRound"), "Round 3");
    EXPECT_EQ(marksWon(e, 1), 1);
    EXPECT_EQ(marksWon(e, 2), 0);

    // Round 3: the first player is knocked out.
    screen = screenId();
    fell(*first());
    session.frame();
    EXPECT_EQ(shownText(e, "txtBanner"), "Player 2 takes the round");
    ASSERT_TRUE(nextRoundRuns(session, screen));
    EXPECT_EQ(marksWon(e, 2), 1);

    // Round 4: the second player is knocked out, and the first wins the match 2 - 1.
    fell(*second());
    session.frame();
    EXPECT_EQ(shownText(e, "txtBanner"), "Player 1 win !");
    ASSERT_TRUE(runUntil(session, [&] { return panelShown(e, "SoloEndPanel"); }, 6 * 60));
    EXPECT_EQ(shownText(e, "txtSoloResult"), "player 1 win !");
    EXPECT_EQ(shownText(e, "txtSoloScore"), "2 - 1");
    const engine::Text* title = e.find("txtSoloResult")->getComponent<engine::Text>();
    EXPECT_EQ(title->color, PlayerMovement::Instance->getComponent<SetupScript>()->colorNormal)
        << "the winner named in their colour";
    ASSERT_TRUE(session.finish(0));

    nlohmann::json rounds = report()["rounds"];
    EXPECT_EQ(rounds["bestOf"], 3);
    EXPECT_EQ(rounds["winner"], 1);
    ASSERT_EQ(rounds["played"].size(), 4u);
    const char* reasons[] = {"draw", "time", "ko", "ko"};
    nlohmann::json winners[] = {nullptr, 1, 2, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rounds["played"][i]["reason"], reasons[i]) << "round " << i + 1;
        EXPECT_EQ(rounds["played"][i]["winner"], winners[i]) << "round " << i + 1;
    }
    EXPECT_FLOAT_EQ(rounds["played"][1]["time"].get<float>(), RoundReferee::kRoundSeconds);
}

// A round won on time can decide the match: the result follows its banner.
TEST_F(RoundsRun, ATimeOutDecidesTheMatch) {
    options.scene = "2PlayerBoxer";
    options.rounds = 3;
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    engine::Engine& e = session.engine();
    ASSERT_TRUE(runUntil(session, [&] { return fightRuns(e); }, 60 * 10));
    engine::ObjectId screen = screenId();
    fell(*first());
    ASSERT_TRUE(nextRoundRuns(session, screen));
    first()->changeHealth(2);
    GUIScreenSpace::Instance->timer = RoundReferee::kRoundSeconds - 0.1f;
    ASSERT_TRUE(runUntil(session, [&] { return panelShown(e, "SoloEndPanel"); }, 5 * 60));
    EXPECT_EQ(shownText(e, "txtSoloResult"), "player 2 win !");
    EXPECT_EQ(shownText(e, "txtSoloScore"), "0 - 2");
    EXPECT_EQ(e.find("txtSoloResult")->getComponent<engine::Text>()->color,
              PlayerNumberTwoMovement::Instance->getComponent<SetupScript>()->colorNormal);
    ASSERT_TRUE(session.finish(0));
    nlohmann::json r = report();
    EXPECT_EQ(r["rounds"]["winner"], 2);
    EXPECT_EQ(r["rounds"]["played"][1]["reason"], "time");
    EXPECT_EQ(r["outcome"], "lose") << "the first player lost the match";
}

// The default is the one round of old: no time limit, no round counter, the knockout decides.
TEST_F(RoundsRun, OneRoundHasNoTimeLimit) {
    options.scene = "2 Player";
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    engine::Engine& e = session.engine();
    ASSERT_TRUE(runUntil(session, [&] { return fightRuns(e); }, 60 * 10));
    EXPECT_FALSE(objectShown(e, "RoundBox"));
    GUIScreenSpace::Instance->timer = 2.0f * RoundReferee::kRoundSeconds;
    for (int i = 0; i < 30; ++i) session.frame();
    EXPECT_TRUE(shownText(e, "txtBanner").empty()) << "the fight goes on past 90 s";
    fell(*second());
    ASSERT_TRUE(runUntil(session, [&] { return panelShown(e, "SoloEndPanel"); }, 6 * 60));
    EXPECT_FALSE(objectShown(e, "txtSoloScore"));
    ASSERT_TRUE(session.finish(0));
    nlohmann::json rounds = report()["rounds"];
    EXPECT_EQ(rounds["bestOf"], 1);
    EXPECT_EQ(rounds["winner"], 1);
    ASSERT_EQ(rounds["played"].size(), 1u);
    EXPECT_EQ(rounds["played"][0]["reason"], "ko");
}

// The sub-menu's choice is stored and the match it opens plays it.
TEST_F(RoundsRun, TheSubMenuStoresTheChoice) {
    input(std::string(menu_session::kToHub) +
          R"(, {"frame": 90, "click": "btnTwoPlayer"}, {"frame": 110, "click": "btnBestOfThree"},
              {"frame": 112, "click": "btnClassic"})");
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    engine::Engine& e = session.engine();
    ASSERT_TRUE(runUntil(session, [&] { return scene(session) == "2 Player"; }, 200));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::ROUNDS), 3);
    ASSERT_TRUE(runUntil(session, [&] { return fightRuns(e); }, 600));
    EXPECT_EQ(shownText(e, "txtRound"), "Round 1");
}

}  // namespace
