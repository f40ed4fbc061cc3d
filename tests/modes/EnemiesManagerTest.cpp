// The enemy roster: kills count it down and pay a growing reward, the last kill wins unless
// the player has lost, the kill booster's sweep, the scans and the first-entry query.
#include <limits>
#include <string>
#include <vector>

#include "combat/HealthScript.h"
#include "content/ArenaScenes.h"
#include "content/EffectTemplates.h"
#include "economy/Wallet.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/BadLogic.h"
#include "frame/CoinManager.h"
#include "frame/StoredKeys.h"
#include "modes/EnemiesManager.h"
#include "presentation/FloatingTextPool.h"
#include "presentation/PooledEffectPlayer.h"
#include "presentation/TitleSkillEffect.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TextRenderer.h"
#include "tests/fighters/FighterFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"

using namespace engine;

namespace {

// Builds small scenes of idle fighters around one EnemiesManager and checks what deaths do to its
// count, the coins and the win flag. A test calls build() before it touches the roster, which
// creates the fighters, the roster and the wallet together. It then kills fighters outside a
// frame, by death() directly, through payments() or by the roster's own sweep. Rewards are read as
// changes of CoinManager::coin, static state like the BadLogic flags. Two tables drive the larger
// cases: KillCase for pay and winning, LiveCase for checkEnemyLive().
FighterSettings idleEnemy(int slot) { return inEnemySlot(opponentFighter(FighterControl::Idle), slot); }

// A scene of `enemies` idle enemies, optionally the player, and the roster; the fighters
// stand far apart so that no one touches anyone.
struct Roster : FighterFixture {
    testing_support::InstalledStore store;
    // In spawn order, so the index is also the enemy's slot. These are plain pointers: an entry
    // must not be used once its fighter is destroyed.
    std::vector<HealthScript*> enemies;
    // Stays null unless build() is asked for a player.
    HealthScript* player = nullptr;
    EnemiesManager* roster = nullptr;

    void build(int enemyCount, bool withPlayer = false) {
        // The balance is static, so it is set to zero here; a test that wants another starting
        // balance must set it after build().
        CoinManager::coin = 0;
        engine.beginConstruction();
        if (withPlayer) player = spawn(playerFighter(), {-30.0f, -4.0f})->getComponent<HealthScript>();
        for (int i = 0; i < enemyCount; ++i) {
            // Enemies stand at x = 0, 12, 24 and so on, with the player 30 to the left of the
            // first.
            GameObject* root = spawn(idleEnemy(i), {12.0f * static_cast<float>(i), -4.0f});
            enemies.push_back(root->getComponent<HealthScript>());
        }
        // The roster takes its list once, at creation, so the enemies it should hold are spawned
        // before it.
        roster = engine.createObject("GameManager")->addComponent<EnemiesManager>();
        Wallet::of(engine);  // the kills pay into it
        engine.endConstruction();
        engine.runFrames(2);
    }

    // The coins each death pays, in order.
    std::vector<int> payments(const std::vector<HealthScript*>& dying) {
        std::vector<int> paid;
        for (HealthScript* health : dying) {
            int before = CoinManager::coin;
            health->death();
            // The wallet has already been paid when death() returns here, so no frame is needed
            // between deaths. A fighter that was dead before yields 0.
            paid.push_back(CoinManager::coin - before);
        }
        return paid;
    }
};

TEST_F(Roster, RegistersAndCountsThePlacedEnemies) {
    build(3);
    EXPECT_EQ(EnemiesManager::Instance.get(), roster);
    EXPECT_EQ(roster->enemies.size(), 3u);
    EXPECT_EQ(roster->numTotalEnemy, 3);
    EXPECT_EQ(roster->coinTemp, 0);
}

struct KillCase {
    const char* name;
    int enemies;
    // Also decides whether a player is spawned at all.
    bool playerDiesFirst;
    bool endless;
    std::vector<int> paid;  // per kill
    int countLeft;
    bool won;
};

class Kills : public Roster, public ::testing::WithParamInterface<KillCase> {};

TEST_P(Kills, PayAndWinAsTheRosterRunsOut) {
    const KillCase& c = GetParam();
    build(c.enemies, c.playerDiesFirst);
    roster->endlessMode = c.endless;
    if (c.playerDiesFirst) player->death();
    // Needs at least one enemy: with an empty list, end() - 1 would be invalid.
    std::vector<HealthScript*> allButLast(enemies.begin(), enemies.end() - 1);
    std::vector<int> paid = payments(allButLast);
    EXPECT_FALSE(BadLogic::win) << "no win while an enemy stands";
    paid.push_back(payments({enemies.back()}).front());
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(roster->numTotalEnemy, c.countLeft);
    EXPECT_EQ(BadLogic::win, c.won);
    // This only answers whether the fight is won and kills no one. An empty count is not enough:
    // after the player's death it is false with 0 enemies left.
    EXPECT_EQ(roster->killAllEnemy(), c.won);
    EXPECT_EQ(BadLogic::lose, c.playerDiesFirst);
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::COIN), CoinManager::coin) << "every reward is stored";
}

// The first active copy in the effect player's pool, or null while none is showing.
GameObject* shownCopy(const PooledEffectPlayer* player) {
    for (const auto& copy : player->ob->objectsPool) {
        if (copy && copy->activeSelf()) return copy.get();
    }
    return nullptr;
}

// The coin amount floats up where the enemy died; its falling apart shows the ring on its
// second frame and the burst, in the enemy's colour, on its third, at its centre point (which
// follows the head once the fighter falls apart).
TEST_F(Roster, AKillShowsItsCoinsAndItsDeathEffects) {
    addEffectPlayers(engine);
    build(2);
    HealthScript* dying = enemies[0];
    // Taken before the death, because the amount stays where the enemy died while the body falls
    // apart.
    const Vec3 where = dying->transform().position();
    dying->death();
    const auto& coins = TextCoinManager::Instance->pool();
    ASSERT_TRUE(coins[0]->activeSelf());
    EXPECT_EQ(coins[0]->getComponent<TitleSkillEffect>()->txtTitle->text(), "10");
    EXPECT_EQ(coins[0]->transform().position(), where);
    EXPECT_EQ(shownCopy(HitCircleBMan::Instance.get()), nullptr);
    engine.frame();
    GameObject* ring = shownCopy(HitCircleBMan::Instance.get());
    ASSERT_NE(ring, nullptr);
    // Compared with the centre point as it is after this frame, since that point moves with the
    // head; hence a tolerance and not an exact match.
    EXPECT_LT(Vec3::distance(ring->transform().position(), dying->centerTrans->transform().position()), 0.1f);
    EXPECT_EQ(shownCopy(HitBMan::Instance.get()), nullptr);
    engine.frame();
    GameObject* burst = shownCopy(HitBMan::Instance.get());
    ASSERT_NE(burst, nullptr);
    EXPECT_LT(Vec3::distance(burst->transform().position(), dying->centerTrans->transform().position()), 0.1f);
    engine::Color start = burst->getComponent<engine::ParticleEmitter>()->colorAt(0.0f);
    EXPECT_EQ(engine::Color32::from(start), engine::Color32::from(idleEnemy(0).colorNormal));
}

// A balance near the top of int takes the kills' pay up to the top and keeps it there.
TEST_F(Roster, KillsPayUpToTheTopOfTheBalanceAndNoFurther) {
    constexpr int kTop = std::numeric_limits<int>::max();
    build(3);
    // The first kill pays 10 and leaves 5 below the top, the second would pay 20 but adds only
    // those 5, and the third adds nothing.
    CoinManager::coin = kTop - 15;
    payments(enemies);
    EXPECT_EQ(CoinManager::coin, kTop);
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::COIN), kTop);
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes, so it has to stay in the namespace of KillCase.
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(
    Roster, Kills,
    ::testing::Values(KillCase{"ThreeKillsWin", 3, false, false, {10, 20, 30}, 0, true},
                      KillCase{"FiveKillsTopOutAtThirty", 5, false, false, {10, 20, 30, 30, 30}, 0, true},
                      KillCase{"LastKillAfterThePlayerDiedIsPaidButNoWin", 3, true, false, {10, 20, 30}, 0, false},
                      KillCase{"EndlessKillsCountForNothing", 3, false, true, {0, 0, 0}, 3, false}),
    testing_support::CaseName{});

TEST_F(Roster, TheKillBoosterKillsEveryEnemyStillStandingAndWins) {
    build(3);
    // Uses up the reward of 10, so the sweep below starts at 20.
    enemies[0]->death();
    EXPECT_FALSE(roster->killAllEnemy());
    int before = CoinManager::coin;
    roster->deleteAllEnemy();
    for (HealthScript* health : enemies) EXPECT_TRUE(health->deathed);
    EXPECT_EQ(CoinManager::coin - before, 20 + 30) << "the two left are paid, the dead one not again";
    EXPECT_EQ(payments({enemies[0]}), std::vector<int>{0}) << "a second death is ignored";
    EXPECT_EQ(roster->numTotalEnemy, 0);
    EXPECT_TRUE(roster->killAllEnemy());
}

TEST_F(Roster, TheScanFindsEnemiesPlacedAfterTheRosterButNotInactiveOnes) {
    build(2);
    GameObject* late = spawn(idleEnemy(2), {40.0f, -4.0f});
    GameObject* hidden = spawn(idleEnemy(3), {50.0f, -4.0f});
    hidden->setActive(false);
    engine.frame();
    roster->findeEnemies();
    ASSERT_EQ(roster->emiesFindNew.size(), 3u);
    EXPECT_EQ(roster->emiesFindNew.back().get(), late);
    EXPECT_EQ(roster->enemies.size(), 2u) << "the roster is taken once, at creation";
    // The sweep reaches past the roster's own list: the late enemy dies although `enemies` never
    // held it, while the inactive one is spared.
    roster->deleteAllEnemy();
    EXPECT_TRUE(late->getComponent<HealthScript>()->deathed);
    EXPECT_FALSE(hidden->getComponent<HealthScript>()->deathed);
}

struct LiveCase {
    const char* name;
    int enemies;
    bool firstDies;
    bool firstGone;
    bool secondDies;
    // True for an empty roster or a dead first entry, false for a living or destroyed one; the
    // second enemy has no say.
    bool answer;
};

class FirstEntry : public Roster, public ::testing::WithParamInterface<LiveCase> {};

TEST_P(FirstEntry, DecidesCheckEnemyLive) {
    const LiveCase& c = GetParam();
    build(c.enemies);
    // The flags index straight into `enemies`, so a case may set them only for enemies it spawns;
    // the empty roster keeps them all false.
    if (c.firstDies) enemies[0]->death();
    if (c.secondDies) enemies[1]->death();
    if (c.firstGone) {
        // Comes after the deaths because they still use the pointer. The frame lets the
        // destruction take effect before the query, which then answers false although this enemy
        // had died.
        engine.destroy(&enemies[0]->gameObject());
        engine.frame();
    }
    EXPECT_EQ(roster->checkEnemyLive(), c.answer);
}

void PrintTo(const LiveCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Roster, FirstEntry,
                         ::testing::Values(LiveCase{"EmptyRoster", 0, false, false, false, true},
                                           LiveCase{"FirstAlive", 2, false, false, false, false},
                                           LiveCase{"FirstAliveSecondDead", 2, false, false, true, false},
                                           LiveCase{"FirstDead", 2, true, false, false, true},
                                           LiveCase{"FirstGone", 2, true, true, false, false}),
                         testing_support::CaseName{});

}  // namespace
