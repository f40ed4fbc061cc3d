// The fight's events on the match channel: what a hit and a death tell, that their reactions
// come at the frame's next event point and not inside the call, and that the deaths of one
// moment are decided in the order they happened (the first to fall decides the fight).
#include <functional>
#include <string>
#include <vector>

#include "combat/HealthScript.h"
#include "combat/SwapColorOnHit.h"
#include "content/ArenaScenes.h"
#include "frame/BadLogic.h"
#include "frame/MatchEvents.h"
#include "frame/Vocabulary.h"
#include "modes/EnemiesManager.h"
#include "tests/fighters/FighterFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"

using namespace engine;

namespace {

// Notes the fight's events by name, in the order they are delivered.
struct Recorder : Component {
    std::vector<std::string> heard;
    std::vector<match::HitLanded> hits;
    std::vector<match::FighterDied> deaths;

    template <class E>
    void note(MatchEvents& channel) {
        channel.subscribe<E>(*this, Reaction::Display,
                             [this](const E& e) { heard.emplace_back(MatchEvents::nameOf(match::Event(e))); });
    }
    void awake() override {
        MatchEvents& channel = *MatchEvents::of(engine());
        note<match::HitLanded>(channel);
        note<match::FighterDied>(channel);
        note<match::FightWon>(channel);
        note<match::FightLost>(channel);
        channel.subscribe<match::HitLanded>(*this, Reaction::Display, [this](const match::HitLanded& e) { hits.push_back(e); });
        channel.subscribe<match::FighterDied>(*this, Reaction::Display,
                                              [this](const match::FighterDied& e) { deaths.push_back(e); });
    }
};

// Runs its steps inside the next frame's per-frame calls, as one moment of the fight.
struct Moment : Component {
    std::vector<std::function<void()>> steps;
    void update() override {
        for (auto& step : steps) step();
        steps.clear();
    }
};

// The player far to the left, one idle enemy, the roster and the recorder; no one touches
// anyone.
struct FightEvents : FighterFixture {
    testing_support::InstalledStore store;
    HealthScript* player = nullptr;
    HealthScript* enemy = nullptr;
    EnemiesManager* roster = nullptr;
    Recorder* recorder = nullptr;
    Moment* moment = nullptr;

    FightEvents() {
        BadLogic::win = BadLogic::lose = false;
        engine.beginConstruction();
        player = spawn(playerFighter(), {-30.0f, -4.0f})->getComponent<HealthScript>();
        enemy = spawn(inEnemySlot(opponentFighter(FighterControl::Idle), 0), {0.0f, -4.0f})->getComponent<HealthScript>();
        roster = engine.createObject("GameManager")->addComponent<EnemiesManager>();
        recorder = engine.createObject("Recorder")->addComponent<Recorder>();
        moment = engine.createObject("Moment")->addComponent<Moment>();
        engine.endConstruction();
        engine.runFrames(2);
    }
};

// A killing blow on a part: the hit is told before the death it brings, and the last
// enemy's death wins. Nothing reacts inside the blow's call.
TEST_F(FightEvents, AKillingBlowTellsTheHitThenTheDeathAfterTheCall) {
    SwapColorOnHit* part = enemy->swapColorOnHits.front().get();
    ASSERT_NE(part, nullptr);
    GameObject* centre = enemy->gameObject().findChild(names::CenterPoint);
    ASSERT_NE(centre, nullptr);
    std::vector<std::string> heardDuringTheCall = {"not run"};
    int countDuringTheCall = -1;
    Vec3 rootAtDeath;
    moment->steps.push_back([&] {
        part->changeHealthNotSlow(enemy->health);
        rootAtDeath = enemy->transform().position();
        heardDuringTheCall = recorder->heard;
        countDuringTheCall = roster->numTotalEnemy;
    });
    engine.frame();
    EXPECT_TRUE(heardDuringTheCall.empty()) << "delivered at the event point after the per-frame calls";
    EXPECT_EQ(countDuringTheCall, 1);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"HitLanded", "FighterDied", "FightWon"}));
    EXPECT_EQ(roster->numTotalEnemy, 0);
    EXPECT_TRUE(BadLogic::win);

    ASSERT_EQ(recorder->hits.size(), 1u);
    EXPECT_EQ(recorder->hits[0].fighter, enemy->gameObject().instanceId());
    EXPECT_EQ(recorder->hits[0].damage, enemy->health);
    EXPECT_FALSE(recorder->hits[0].onPlayer);
    ASSERT_EQ(recorder->deaths.size(), 1u);
    const match::FighterDied& died = recorder->deaths[0];
    EXPECT_EQ(died.fighter, enemy->gameObject().instanceId());
    EXPECT_FALSE(died.isPlayer);
    EXPECT_FALSE(died.endless);
    EXPECT_FLOAT_EQ(died.position.x, rootAtDeath.x);
    EXPECT_FLOAT_EQ(died.position.y, rootAtDeath.y);
    EXPECT_EQ(died.centre, centre->instanceId()) << "the camera's target point";
}

struct MomentCase {
    const char* name;
    bool playerFirst;
    bool won;
    bool lost;
    std::vector<std::string> heard;
};

class OneMoment : public FightEvents, public ::testing::WithParamInterface<MomentCase> {};

// The last enemy and the player fall in the same moment: whoever fell first decides, as when
// each death told the roster and the match at once.
TEST_P(OneMoment, TheFirstToFallDecidesTheFight) {
    const MomentCase& c = GetParam();
    HealthScript* first = c.playerFirst ? player : enemy;
    HealthScript* second = c.playerFirst ? enemy : player;
    moment->steps.push_back([&] {
        first->death();
        second->death();
    });
    engine.frame();
    EXPECT_EQ(BadLogic::win, c.won);
    EXPECT_EQ(BadLogic::lose, c.lost);
    EXPECT_EQ(recorder->heard, c.heard);
    EXPECT_EQ(roster->numTotalEnemy, 0) << "the kill counts either way";
}

INSTANTIATE_TEST_SUITE_P(
    Orders, OneMoment,
    ::testing::Values(MomentCase{"EnemyThenPlayer", false, true, false, {"FighterDied", "FighterDied", "FightWon"}},
                      MomentCase{"PlayerThenEnemy", true, false, true, {"FighterDied", "FighterDied", "FightLost"}}),
    testing_support::CaseName{});

// A player who falls after the win does not lose, whenever the win was decided.
TEST_F(FightEvents, APlayerFallingAfterTheWinDoesNotLose) {
    enemy->death();
    ASSERT_TRUE(BadLogic::win);
    moment->steps.push_back([&] { player->death(); });
    engine.frame();
    EXPECT_FALSE(BadLogic::lose);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"FighterDied", "FightWon", "FighterDied"}));
}

}  // namespace
