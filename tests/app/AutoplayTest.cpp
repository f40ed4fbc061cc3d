// The autoplay bot and what a run reports about the match: the bot steers the player's
// fighter through the first player's axes at the nearest standing enemy and lands hits,
// plays the same fight from the same seed, and the report and trace carry the match's
// roster, coins, outcome, time scale and camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/RunReport.h"
#include "app/SpikeAvoidance.h"
#include "combat/HealthScript.h"
#include "content/SpikeStrip.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/MovementScript.h"
#include "fighters/PlayerMovement.h"
#include "frame/BadLogic.h"
#include "frame/SetupScript.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

struct Autoplay : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    Options options;
    void SetUp() override {
        options.dataDir = folder.path().string();
        options.autoplay = true;
    }
    std::string file(const char* name) const { return (folder.path() / name).string(); }
    json runAndReport(const char* name) {
        options.reportFile = file(name);
        EXPECT_EQ(runHeadless(options), 0);
        return json::parse(std::ifstream(options.reportFile));
    }
};

engine::Vec2 chest(engine::GameObject& root) { return root.getComponent<MovementScript>()->rigi2d->position(); }

engine::GameObject* fighterNamed(engine::Engine& e, const std::string& name) {
    for (SetupScript* setup : e.findObjectsOfType<SetupScript>()) {
        if (setup->gameObject().name() == name) return &setup->gameObject();
    }
    return nullptr;
}

// The stick the bot held in the last frame, as the player's fighter read it.
engine::Vec2 stick() {
    MovementScript* movement = PlayerMovement::Instance->movement.get();
    return {movement->h, movement->v};
}

void expectPointsAt(engine::Vec2 stickNow, engine::Vec2 from, engine::Vec2 to, const char* what) {
    engine::Vec2 towards = (to - from).normalized();
    EXPECT_NEAR(stickNow.x, towards.x, 1e-4f) << what;
    EXPECT_NEAR(stickNow.y, towards.y, 1e-4f) << what;
}

// Moves a whole figure at once, so its joints have nothing to pull back.
void shift(engine::GameObject& root, engine::Vec2 offset) {
    for (engine::Rigidbody2D* body : root.getComponentsInChildren<engine::Rigidbody2D>(true)) {
        body->setPosition(body->position() + offset);
    }
}

// The frames a death takes until the figure is visibly apart.
constexpr int kFramesToFallApart = 6;

// In Sandbox3 the player stands left of Enemy1 and Enemy2 (in one line) with Enemy3 up
// high; Enemy3 is brought nearest. The bot steers at it, turns to Enemy1 once Enemy3 has
// fallen apart, and lets the stick rest once every enemy is down.
TEST_F(Autoplay, SteersAtTheNearestStandingEnemyThroughThePlayersAxes) {
    options.scene = "Sandbox3";
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    engine::Engine& e = session.engine();
    session.frame();
    engine::GameObject& player = PlayerMovement::Instance->gameObject();
    engine::GameObject* enemies[] = {fighterNamed(e, "Enemy1"), fighterNamed(e, "Enemy2"), fighterNamed(e, "Enemy3")};
    for (engine::GameObject* enemy : enemies) ASSERT_NE(enemy, nullptr);
    shift(*enemies[2], {-8.0f, -9.0f});
    engine::Vec2 me = chest(player);
    engine::Vec2 nearest = chest(*enemies[2]);
    ASSERT_LT((nearest - me).length(), (chest(*enemies[0]) - me).length());
    session.frame();
    expectPointsAt(stick(), me, nearest, "towards Enemy3, the nearest");
    EXPECT_FLOAT_EQ(session.input().getRawAxis("Horizontal"), stick().x) << "written as the stick's axis";
    EXPECT_FLOAT_EQ(session.input().getRawAxis("Vertical"), stick().y);

    enemies[2]->getComponent<HealthScript>()->death();
    for (int i = 0; i < kFramesToFallApart; ++i) session.frame();
    me = chest(player);
    engine::Vec2 next = chest(*enemies[0]);
    session.frame();
    expectPointsAt(stick(), me, next, "Enemy3 is in pieces: towards Enemy1");

    for (engine::GameObject* enemy : {enemies[0], enemies[1]}) enemy->getComponent<HealthScript>()->death();
    for (int i = 0; i <= kFramesToFallApart; ++i) session.frame();
    EXPECT_EQ(stick().x, 0.0f) << "no enemy left standing";
    EXPECT_EQ(stick().y, 0.0f);
}

// A spike strip across the way to the enemy the bot chases, just ahead of the player's chest:
// the stick takes nothing that points into the teeth and leans away from them instead. Out
// of reach of the strip, the bot chases as before.
TEST_F(Autoplay, SteersClearOfASpikeStripInItsWay) {
    options.scene = "Sandbox3";
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    engine::Engine& e = session.engine();
    session.frame();
    engine::GameObject& player = PlayerMovement::Instance->gameObject();
    engine::GameObject* enemy = fighterNamed(e, "Enemy3");
    ASSERT_NE(enemy, nullptr);
    shift(*enemy, {-8.0f, -9.0f});  // the nearest, as in the chase above
    engine::Vec2 me = chest(player);
    engine::Vec2 towards = (chest(*enemy) - me).normalized();
    auto along = [&](engine::Vec2 v) { return v.x * towards.x + v.y * towards.y; };
    session.frame();
    EXPECT_GT(along(stick()), 0.9f) << "no strip yet: straight at the enemy";

    me = chest(player);
    towards = (chest(*enemy) - me).normalized();
    float across = std::atan2(towards.y, towards.x) * engine::kRadToDeg + 90.0f;
    LevelSpikes strip{me + towards * 1.5f, {4.0f, 0.6f}, across};
    buildSpikeStrip(e, strip);
    session.frame();
    EXPECT_LT(along(stick()), 0.0f) << "leans back from the teeth";
    EXPECT_LE(stick().length(), 1.0f + 1e-4f);

    // Far from every strip the stick is left as the chase wants it.
    engine::Vec2 wish = towards;
    EXPECT_EQ(steerClearOfSpikes(e, me + towards * -(kSpikeWariness + 3.0f), wish), wish);
}

// Against the one enemy of Sandbox, which stands still, the bot closes in and its fists and
// feet strike: the enemy's hits list damage from the player's parts.
TEST_F(Autoplay, ClosesInAndStrikesTheEnemy) {
    options.scene = "Sandbox";
    options.frames = 900;
    json report = runAndReport("report.json");
    const json* enemy = nullptr;
    for (const json& f : report["fighters"]) {
        if (f["side"] != "Player") enemy = &f;
    }
    ASSERT_NE(enemy, nullptr);
    int struck = 0;
    for (const json& hit : (*enemy)["hits"]) {
        if (hit["rule"] == "D" && hit["damage"].get<int>() > 0) struck += hit["damage"].get<int>();
    }
    EXPECT_GT(struck, 0) << enemy->dump();
    EXPECT_GT((*enemy)["dame"].get<int>(), 0);
}

// A whole fight against three enemies: with this seed the bot wins inside a minute of play,
// and a second run of the same seed reports the same fight to the byte.
TEST_F(Autoplay, TheSameSeedWinsTheSameWholeFight) {
    options.scene = "Fight";
    options.seed = 8;
    options.frames = 3600;
    auto reportText = [&](const char* name) {
        options.dataDir = file(name) + ".data";  // each run from a fresh install: coins carry over
        runAndReport(name);
        std::ifstream in(options.reportFile);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::string first = reportText("a.json");
    json report = json::parse(first);
    EXPECT_EQ(report["outcome"], "win");
    EXPECT_EQ(report["roster"]["count"], 0);
    EXPECT_EQ(first, reportText("b.json"));
}

// The fight's slow motion changes the time scale and the step with it many times a fight;
// no frame replays the time left over from the old step in a burst of short steps.
TEST_F(Autoplay, SlowMotionNeverRunsABurstOfPhysicsSteps) {
    options.scene = "Fight";
    options.seed = 2;
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    engine::Engine& e = session.engine();
    std::uint64_t most = 0;
    int slowFrames = 0;
    for (int i = 0; i < 2400 && !BadLogic::win && !BadLogic::lose; ++i) {
        std::uint64_t before = e.physicsSteps();
        session.frame();
        most = std::max(most, e.physicsSteps() - before);
        if (e.time().timeScale() > 0.0f && e.time().timeScale() < 1.0f) ++slowFrames;
    }
    EXPECT_GT(slowFrames, 100) << "the fight slowed down";
    EXPECT_LE(most, 1u);
}

// The bot holds the first player's axes; a script may still drive everything else.
TEST_F(Autoplay, AScriptMayDriveTheSecondPlayersAxes) {
    options.scene = "Sandbox";
    options.frames = 5;
    options.inputFile = file("input.json");
    std::ofstream(options.inputFile) << R"([{"frame": 1, "axis": "Horizontal2", "value": -1}, {"frame": 2, "key": "L"}])";
    EXPECT_EQ(runHeadless(options), 0);
}

TEST_F(Autoplay, ReportAndTraceCarryTheMatch) {
    options.scene = "Sandbox";
    options.frames = 20;
    options.traceFile = file("trace.jsonl");
    json report = runAndReport("report.json");
    EXPECT_TRUE(report.contains("roster"));
    EXPECT_TRUE(report["roster"].is_null()) << "no roster in the scene";
    ASSERT_TRUE(report["coins"].is_number_integer());
    EXPECT_EQ(report["coins"], report["store"]["COIN"]) << "the balance as loaded at the start";
    EXPECT_TRUE(report["outcome"].is_null()) << "undecided";
    for (const char* key : {"scene", "frames", "realTime", "gameTime", "timeScale", "fixedDeltaTime", "flags", "camera",
                            "fighters", "store"}) {
        EXPECT_TRUE(report.contains(key)) << key;
    }
    std::ifstream trace(options.traceFile);
    int lines = 0;
    for (std::string line; std::getline(trace, line); ++lines) {
        json entry = json::parse(line);
        EXPECT_TRUE(entry["timeScale"].is_number()) << line;
        EXPECT_TRUE(entry["camera"]["size"].is_number()) << line;
        EXPECT_EQ(entry["camera"]["position"].size(), 2u) << line;
    }
    EXPECT_EQ(lines, 20);
}

TEST_F(Autoplay, TheRosterIsReportedInAFightScene) {
    options.scene = "Fight";
    options.frames = 3;
    json report = runAndReport("report.json");
    EXPECT_EQ(report["roster"], (json{{"count", 3}, {"coinTemp", 0}}));
}

TEST_F(Autoplay, OutcomeFollowsTheMatchFlags) {
    struct Case {
        bool win;
        bool lose;
        json outcome;
    };
    options.scene = "Sandbox";
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    for (const Case& c : {Case{false, false, nullptr}, Case{true, false, "win"}, Case{false, true, "lose"}}) {
        BadLogic::win = c.win;
        BadLogic::lose = c.lose;
        EXPECT_EQ(buildReport(session.engine(), 1)["outcome"], c.outcome) << c.win << c.lose;
    }
}

}  // namespace
