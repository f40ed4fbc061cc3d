// The wave spawner and the spawn choice it shares with the endless run: the spawn point
// farthest from the player (the earlier one on a tie), a wave level won only by the kill of
// its last wave enemy, each wave enemy entering alone after the previous kill, the kill
// rewards going on growing, no win after the player's death, and entries under slow motion.
#include <string>
#include <vector>

#include "combat/HealthScript.h"
#include "content/ArenaScenes.h"
#include "economy/Wallet.h"
#include "engine/core/GameObject.h"
#include "frame/BadLogic.h"
#include "frame/CoinManager.h"
#include "modes/EndlessModeManager.h"
#include "modes/EnemiesManager.h"
#include "modes/VikingSpawnEnemy.h"
#include "tests/fighters/FighterFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"

using namespace engine;

namespace {

struct SpawnCase {
    const char* name;
    std::vector<float> distances;  // of the spawn points from the player, in order
    int chosen;
};

class FarthestSpawn : public ::testing::TestWithParam<SpawnCase> {};

// Each point lies at its distance from the player, in a direction of its own.
TEST_P(FarthestSpawn, IsChosenWithTheEarlierOneOnATie) {
    testing_support::QuietLog quiet;
    Engine engine;
    const SpawnCase& c = GetParam();
    const Vec3 player{2.0f, -3.0f, 0.0f};
    auto* run = engine.createObject("Run")->addComponent<EndlessModeManager>();
    for (std::size_t i = 0; i < c.distances.size(); ++i) {
        float angle = static_cast<float>(i) * 1.3f;
        GameObject* point = engine.createObject("SpawnPoint" + std::to_string(i + 1));
        point->transform().setPosition(player + Vec3{std::cos(angle), std::sin(angle), 0.0f} * c.distances[i]);
        run->posSpawn.emplace_back(point);
    }
    Vec3 at = run->positionSpwan(player);
    EXPECT_EQ(run->indexMax, c.chosen);
    EXPECT_LT(Vec3::distance(at, run->posSpawn[static_cast<std::size_t>(c.chosen)]->transform().position()), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Spawns, FarthestSpawn,
                         ::testing::Values(SpawnCase{"FiveNineNineTakesTheSecond", {5.0f, 9.0f, 9.0f}, 1},
                                           SpawnCase{"TheLastWhenItIsFarthest", {2.0f, 3.0f, 7.0f}, 2},
                                           SpawnCase{"TheFirstWhenItIsFarthest", {8.0f, 1.0f, 4.0f}, 0}),
                         testing_support::CaseName{});

FighterSettings idleEnemy(int slot) { return inEnemySlot(opponentFighter(FighterControl::Idle), slot); }

// A wave scene: the player far left, idle placed enemies far apart, the roster in wave mode
// and the spawner with two spawn points, the first one farther from the player.
struct Waves : FighterFixture {
    testing_support::InstalledStore store;
    HealthScript* player = nullptr;
    std::vector<HealthScript*> placed;
    EnemiesManager* roster = nullptr;
    VikingSpawnEnemy* waves = nullptr;
    const Vec3 farSpawn{60.0f, -2.0f, 0.0f};

    void build(int placedCount, int waveCount) {
        CoinManager::coin = 0;
        engine.beginConstruction();
        player = spawn(playerFighter(), {-30.0f, -4.0f})->getComponent<HealthScript>();
        for (int i = 0; i < placedCount; ++i) {
            placed.push_back(spawn(idleEnemy(i), {12.0f * static_cast<float>(i), -4.0f})->getComponent<HealthScript>());
        }
        roster = engine.createObject("GameManager")->addComponent<EnemiesManager>();
        Wallet::of(engine);  // the kills pay into it
        roster->SpawnSmooth = true;
        GameObject* holder = engine.createObject("WaveSpawner");
        waves = holder->addComponent<VikingSpawnEnemy>();
        waves->enemies = {fighterTemplate(idleEnemy(placedCount))};
        waves->maxEnemy = waveCount;
        for (Vec3 at : {farSpawn, Vec3{-10.0f, -2.0f, 0.0f}}) {
            GameObject* point = engine.createObject("WaveSpawn", holder);
            point->transform().setPosition(at);
            waves->posSpawn.emplace_back(point);
        }
        engine.endConstruction();
    }

    // Runs frames until the spawner takes enemies (1 real second), at most two seconds.
    void waitUntilOpen() {
        for (int i = 0; i < 120 && waves->blocked; ++i) engine.frame();
    }

    // The enemies on the field that can still be killed.
    std::vector<HealthScript*> standing() const {
        std::vector<HealthScript*> out;
        for (GameObject* o : engine.findGameObjectsWithTag(tags::Enemy)) {
            auto* health = o->getComponent<HealthScript>();
            if (health && !health->deathed) out.push_back(health);
        }
        return out;
    }

    // Kills the only standing enemy (a placed one first), returning the coins it paid.
    int killNext() {
        std::vector<HealthScript*> left = standing();
        EXPECT_FALSE(left.empty());
        if (left.empty()) return 0;
        int before = CoinManager::coin;
        left.front()->death();
        return CoinManager::coin - before;
    }
};

TEST_F(Waves, ThePoolIsMadeHiddenAtCreation) {
    build(2, 3);
    ASSERT_EQ(waves->transEnemy.size(), 3u);
    for (const auto& centre : waves->transEnemy) {
        ASSERT_TRUE(centre);
        EXPECT_FALSE(centre->parent()->activeSelf());
    }
    EXPECT_EQ(waves->numberEnemyTime, 1);
    EXPECT_EQ(VikingSpawnEnemy::Instance_.get(), waves);
    engine.frame();
    EXPECT_EQ(roster->numTotalEnemy, 2) << "the pool is not in the roster";
}

// Two placed enemies and three wave enemies: the kills pay on growing, the third, fourth and
// fifth each face one enemy brought in after the previous kill, and only the fifth wins.
TEST_F(Waves, TheLastWaveKillWinsAndEveryKillPays) {
    build(2, 3);
    waitUntilOpen();
    std::vector<int> paid{killNext()};
    EXPECT_EQ(waves->count, 0) << "a placed enemy still stands";
    paid.push_back(killNext());
    for (int wave = 1; wave <= 3; ++wave) {
        EXPECT_FALSE(BadLogic::win) << "before kill " << wave + 2;
        EXPECT_EQ(waves->count, wave);
        std::vector<HealthScript*> left = standing();
        ASSERT_EQ(left.size(), 1u) << "one wave enemy at a time";
        EXPECT_LT(Vec3::distance(left.front()->transform().position(), farSpawn), 1e-3f)
            << "it enters at the spawn farthest from the player";
        engine.runFrames(3);
        paid.push_back(killNext());
    }
    EXPECT_TRUE(BadLogic::win);
    EXPECT_TRUE(standing().empty());
    EXPECT_EQ(paid, (std::vector<int>{10, 20, 30, 30, 30}));
}

TEST_F(Waves, TheLastWaveKillAfterThePlayerFellDeclaresNothing) {
    build(1, 2);
    waitUntilOpen();
    killNext();
    killNext();
    player->death();
    ASSERT_TRUE(BadLogic::lose);
    EXPECT_EQ(killNext(), 30) << "still paid";
    EXPECT_FALSE(BadLogic::win);
}

// Slow motion holds game time at a twentieth: the spawner still opens one real second after
// the start, and a kill still brings the next enemy in at once.
TEST_F(Waves, EntriesWorkUnderSlowMotion) {
    build(1, 1);
    engine.time().setTimeScale(0.05f);
    double start = engine.time().realtimeSinceStartup();
    waitUntilOpen();
    EXPECT_FALSE(waves->blocked);
    EXPECT_NEAR(engine.time().realtimeSinceStartup() - start, VikingSpawnEnemy::kUnblockDelay, 0.05);
    killNext();
    ASSERT_EQ(waves->count, 1);
    GameObject* entered = waves->transEnemy.front()->parent();
    EXPECT_TRUE(entered->activeInHierarchy());
    engine.runFrames(10);
    EXPECT_FALSE(entered->getComponent<HealthScript>()->deathed);
    EXPECT_LT(Vec3::distance(entered->transform().position(), farSpawn), 0.5f) << "it stands where it entered";
    killNext();
    EXPECT_TRUE(BadLogic::win);
}

// Before the first real second no enemy is brought in.
TEST_F(Waves, NothingEntersWhileBlocked) {
    build(1, 1);
    engine.frame();
    ASSERT_TRUE(waves->blocked);
    killNext();
    EXPECT_EQ(waves->count, 0);
    EXPECT_TRUE(standing().empty());
}

}  // namespace
