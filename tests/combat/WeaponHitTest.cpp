// A weapon touching a body part: when the weapon rule applies (a held, open weapon of the
// other side), what it does to the part and the weapon, and when it leaves the contact alone.
#include "content/EffectTemplates.h"
#include "presentation/HitSmokeManager.h"
#include "presentation/PooledEffectPlayer.h"
#include "tests/combat/WeaponFixture.h"
#include "tests/support/CaseName.h"

using namespace engine;
using combat_test::Kind;
using combat_test::PartPlan;
using combat_test::WeaponWorld;

namespace {

enum class Owner { Player, Enemy, Nobody };

struct WeaponHitCase {
    const char* name;
    Owner heldBy;       // Nobody: the weapon lies free
    bool blocked;       // the weapon's block window is open
    bool partOfPlayer;  // the part belongs to the player's fighter, else to an enemy
    const char* nameTag;
    const char* nameTagAttack;
    bool applies;
    int damage;
};

class WeaponHits : public ::testing::TestWithParam<WeaponHitCase>, public WeaponWorld {};

int shown(const PooledEffectPlayer* player) {
    int n = 0;
    for (const auto& copy : player->ob->objectsPool) n += copy && copy->activeSelf() ? 1 : 0;
    return n;
}

// The weapon's side and state are set on it directly: the rule reads only them, and a held
// weapon would pass through its own side's parts.
TEST_P(WeaponHits, WeaponRuleAppliesToHeldOpenWeaponsOfTheOtherSide) {
    const WeaponHitCase& c = GetParam();
    addEffectPlayers(engine);
    engine.beginConstruction();
    GameObject* root = c.partOfPlayer ? fighter("Player", "Player", layers::Player1, {0.0f, -5.0f})
                                      : fighter("Enemy", "Enemy", layers::Enemy1, {0.0f, -5.0f});
    SwapColorOnHit* part = addPart(root, PartPlan{"part", c.nameTag, c.nameTagAttack, {0.3f, 3.0f}});
    HealthScript* health = finish(root);
    StickWeaponScript* stick = weapon(Kind::Stick, {-5.0f, 3.0f});
    engine.endConstruction();
    engine.runFrames(1);
    stick->used = c.heldBy != Owner::Nobody;
    stick->ofPlayer = c.heldBy == Owner::Player;
    if (c.blocked) stick->resetBlockDame();
    stick->body()->setPosition({0.0f, 3.0f});
    engine.runFrames(2);

    EXPECT_EQ(health->dame, c.damage);
    ASSERT_EQ(health->hits.size(), c.applies ? 1u : 0u);
    if (c.applies) {
        EXPECT_EQ(health->hits[0].rule, 'B');
        EXPECT_EQ(health->hits[0].otherName(), "Stick");
        EXPECT_TRUE(part->blockdame);
        EXPECT_TRUE(stick->blockdame);
        // The weapon is pushed back, away from the part.
        EXPECT_LT(stick->body()->velocity().x, 0.0f);
        bool striking = std::string_view(c.nameTagAttack) == "Attack";
        EXPECT_EQ(shown(HitSmokeManager::Instance.get()), striking ? 1 : 0);
        EXPECT_EQ(shown(HiAManScript::Instance.get()), striking ? 0 : 1);
    } else {
        EXPECT_FALSE(part->blockdame);
        EXPECT_EQ(stick->blockdame, c.blocked);
    }
}

void PrintTo(const WeaponHitCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(
    Table, WeaponHits,
    ::testing::Values(
        WeaponHitCase{"EnemyWeaponOnPlayerBody", Owner::Enemy, false, true, "BODY", "", true, 1},
        WeaponHitCase{"EnemyWeaponOnPlayerHeadTakesOne", Owner::Enemy, false, true, "HEAD", "", true, 1},
        WeaponHitCase{"PlayerWeaponOnEnemyBody", Owner::Player, false, false, "BODY", "", true, 1},
        WeaponHitCase{"PlayerFistParriesEnemyWeapon", Owner::Enemy, false, true, "", "Attack", true, 0},
        WeaponHitCase{"OwnSideWeaponOnPlayer", Owner::Player, false, true, "BODY", "", false, 0},
        WeaponHitCase{"OwnSideWeaponOnEnemy", Owner::Enemy, false, false, "BODY", "", false, 0},
        WeaponHitCase{"FreeWeapon", Owner::Nobody, false, true, "BODY", "", false, 0},
        WeaponHitCase{"BlockedWeapon", Owner::Enemy, true, true, "BODY", "", false, 0}),
    testing_support::CaseName{});

// A weapon brought onto a fresh part every 0.2 s: the first touch scores, the second comes
// inside the block window and neither scores nor extends it, the third scores again.
TEST(WeaponHitWindow, WeaponNeverScoresTwiceInsideItsBlockWindow) {
    WeaponWorld w;
    w.engine.beginConstruction();
    GameObject* root = w.fighter("Player", "Player", layers::Player1, {0.0f, -20.0f});
    for (int i = 0; i < 3; ++i) {
        float x = 4.0f * static_cast<float>(i);
        w.addPart(root, PartPlan{"part" + std::to_string(i), "BODY", "", {x + 0.3f, 3.0f}});
    }
    HealthScript* health = w.finish(root, 100);
    StickWeaponScript* stick = w.weapon(Kind::Stick, {-5.0f, 3.0f});
    w.engine.endConstruction();
    w.engine.runFrames(1);
    stick->used = true;
    auto touch = [&](int i) {
        stick->body()->setVelocity({0.0f, 0.0f});
        stick->body()->setPosition({4.0f * static_cast<float>(i), 3.0f});
        w.runSeconds(0.2);
    };
    touch(0);
    EXPECT_EQ(health->dame, 1);
    EXPECT_TRUE(stick->blockdame);
    touch(1);
    EXPECT_EQ(health->dame, 1);
    touch(2);
    EXPECT_EQ(health->dame, 2);
    ASSERT_EQ(health->hits.size(), 2u);
    EXPECT_EQ(health->hits[0].partName(), "part0");
    EXPECT_EQ(health->hits[1].partName(), "part2");
}

}  // namespace
