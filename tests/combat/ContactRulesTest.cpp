// Contact resolution between two parts placed in contact: which rule resolves which pair,
// what damage each side takes, and the guards against counting a contact twice.
#include <set>

#include "content/EffectTemplates.h"
#include "presentation/FloatingTextPool.h"
#include "presentation/HitSmokeManager.h"
#include "presentation/PooledEffectPlayer.h"
#include "tests/combat/CombatFixture.h"
#include "tests/support/CaseName.h"

using namespace engine;
using combat_test::CombatWorld;
using combat_test::kTouching;
using combat_test::PartPlan;

namespace {

// Places two or more fight parts in overlap, runs a few frames and checks what the contact did:
// the rule recorded, the damage to each fighter, the effects shown and the push. Duel builds the
// scene, a player and two enemies whose parts sit near the origin while their roots stand well
// away, and the tables of cases name a PartSide for each object in contact. Parts come back from
// build in the order given, and results are read from the fighters' HealthScript and
// MovementScript. Flags on a part are changed after the first frame, because the first physics
// step runs in the second.
enum class Who { Player, Enemy, OtherEnemy, Spikes, LooseWeapon };

// One object in a contact: its owner and the tags its part gets. A receiving part is described by
// nameTag and a fist by nameTagAttack; spikes and loose weapons use neither.
struct PartSide {
    Who who;
    const char* nameTag;
    const char* nameTagAttack;
};

// The pointers are null until build has run, and the engine owns what they point to, so they are
// valid only as long as this scene.
struct Duel : CombatWorld {
    GameObject* player = nullptr;
    GameObject* enemy = nullptr;
    GameObject* otherEnemy = nullptr;
    HealthScript* playerHealth = nullptr;
    HealthScript* enemyHealth = nullptr;
    HealthScript* otherHealth = nullptr;

    // Builds the three fighters; `parts` go to their owners in order.
    std::vector<SwapColorOnHit*> build(const std::vector<std::pair<PartSide, Vec2>>& parts) {
        // The fighters, their parts and the loose boxes are all made inside one construction
        // block, as the fixture's helpers require.
        engine.beginConstruction();
        player = fighter("Player", "Player", layers::Player1, {-5.0f, 0.0f});
        enemy = fighter("Enemy", "Enemy", layers::Enemy1, {5.0f, 0.0f});
        // Shares the side name "Enemy" with the first enemy but has its own body layer, so the two
        // are separate fighters on one side.
        otherEnemy = fighter("Enemy2", "Enemy", layers::Enemy2, {5.0f, 5.0f});
        std::vector<SwapColorOnHit*> made;
        int n = 0;
        for (const auto& [side, at] : parts) {
            // The number is the index in `parts`, so the first is "part0", and it goes up for
            // spikes and weapons too. The hit record test relies on these names.
            PartPlan plan{"part" + std::to_string(n++), side.nameTag, side.nameTagAttack, at};
            switch (side.who) {
                case Who::Player: made.push_back(addPart(player, plan)); break;
                case Who::Enemy: made.push_back(addPart(enemy, plan)); break;
                case Who::OtherEnemy: made.push_back(addPart(otherEnemy, plan)); break;
                // Spikes and loose weapons have no SwapColorOnHit, so a null takes their place and
                // the result keeps the same indexes as `parts`. Callers must check for null before
                // using such an entry.
                case Who::Spikes: taggedBox(tags::SPIKES, at); made.push_back(nullptr); break;
                case Who::LooseWeapon: taggedBox(tags::Weapon_Stick, at); made.push_back(nullptr); break;
            }
        }
        // Health is added last, once each fighter has all its parts.
        playerHealth = finish(player);
        enemyHealth = finish(enemy);
        otherHealth = finish(otherEnemy);
        engine.endConstruction();
        return made;
    }

    // Gathers the rules from all three fighters' hit records. A set is enough because one contact
    // may be recorded by both sides, as in a head clash, and should count as one rule. Call it
    // only after build.
    std::set<char> rulesRecorded() const {
        std::set<char> rules;
        for (const HealthScript* h : {playerHealth, enemyHealth, otherHealth}) {
            for (std::size_t i = 0; i < h->hits.size(); ++i) rules.insert(h->hits[i].rule);
        }
        return rules;
    }
};

constexpr PartSide kPlayerHead{Who::Player, "HEAD", ""};
constexpr PartSide kPlayerBody{Who::Player, "BODY", ""};
constexpr PartSide kPlayerArm{Who::Player, "ARM", ""};
constexpr PartSide kPlayerLeg{Who::Player, "LEG", ""};
constexpr PartSide kPlayerFist{Who::Player, "", "Attack"};
constexpr PartSide kEnemyHead{Who::Enemy, "HEAD", ""};
constexpr PartSide kEnemyBody{Who::Enemy, "BODY", ""};
constexpr PartSide kEnemyFist{Who::Enemy, "", "Attack"};
constexpr PartSide kOtherEnemyBody{Who::OtherEnemy, "BODY", ""};
constexpr PartSide kSpikes{Who::Spikes, "", ""};
constexpr PartSide kLooseWeapon{Who::LooseWeapon, "", ""};

// What a resolved contact shows: sparks and rings (one each per damaging hit), puffs and
// floating damage texts.
struct Shown {
    int sparks = 0;
    int smokes = 0;
    int texts = 0;
    bool operator==(const Shown&) const = default;
};

// Counts the copies now active in an effect player's pool. Empty pool entries are skipped, and a
// copy that has already been switched off again is not counted.
int shownCopies(const PooledEffectPlayer* player) {
    int n = 0;
    for (const auto& copy : player->ob->objectsPool) n += copy && copy->activeSelf() ? 1 : 0;
    return n;
}

int shownTexts(const FloatingTextPool* pool) {
    int n = 0;
    for (const auto& copy : pool->pool()) n += copy && copy->activeSelf() ? 1 : 0;
    return n;
}

// One spark and one text. The head clash expects this as well, although both fighters take damage
// in it.
constexpr Shown kHitShown{1, 0, 1};
constexpr Shown kSmokeShown{0, 1, 0};
// Expected both when no rule applies and when a rule resolves the pair without damage or a puff,
// as when two bodies bump.
constexpr Shown kNothingShown{};

// One pair and all it should cause. `a` is placed at the left and `b` at the right, so swapping
// them mirrors the contact.
struct RuleCase {
    const char* name;
    PartSide a;
    PartSide b;
    char rule;  // 0: no rule applies
    int playerDamage;
    int enemyDamage;
    Shown shown;
};

// Inheriting from Duel gives each case a new engine and new fighters, so no damage or active
// effect carries over from one case to the next.
class ContactRules : public ::testing::TestWithParam<RuleCase>, public Duel {};

// The pair sits 3 units up, clear of the origin where the first puff's spacing is measured.
TEST_P(ContactRules, ResolveThePairWithTheirRuleAndDamage) {
    const RuleCase& c = GetParam();
    // The counts below read the pools through the effect players' Instance statics, so the players
    // are added before the fight starts.
    addEffectPlayers(engine);
    auto parts = build({{c.a, {0.0f, 3.0f}}, {c.b, {kTouching, 3.0f}}});
    // The contact begins with the physics step in the second frame; the third gives a repeated hit
    // the chance to show up.
    engine.runFrames(3);
    // Sparks and rings must match in number, which lets Shown keep the sparks alone and stand for
    // both.
    ASSERT_EQ(shownCopies(HiAManScript::Instance.get()), shownCopies(HitCircleManager::Instance.get()));
    Shown shown{shownCopies(HiAManScript::Instance.get()), shownCopies(HitSmokeManager::Instance.get()),
                shownTexts(SkillTextManager::Instance.get())};
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(playerHealth->dame, c.playerDamage);
    EXPECT_EQ(enemyHealth->dame, c.enemyDamage);
    EXPECT_EQ(otherHealth->dame, 0);
    std::set<char> expected;
    // With rule 0 the set stays empty, so the test also fails if a contact without a rule is
    // recorded.
    if (c.rule) expected.insert(c.rule);
    EXPECT_EQ(rulesRecorded(), expected);
    // A rule between two parts closes both; no rule closes neither.
    for (SwapColorOnHit* part : parts) {
        // Spikes and weapons are null here, and the same-side rule G is left out of this check.
        if (part && c.rule != 'G') {
            EXPECT_EQ(part->blockdame, c.rule != 0) << part->gameObject().name();
        }
    }
}

// GoogleTest finds PrintTo through the argument's namespace and prints the case's name in its
// messages instead of the struct's bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
// In these cases a struck head costs 2 and a struck body or arm 1, while a fist on a leg matches
// no rule. Rule F appears twice because its damage depends on the parts: an enemy's head on the
// player's body costs the player 1, and two bodies cost nothing.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ContactRules,
    ::testing::Values(RuleCase{"EnemyFistOnPlayerHead", kEnemyFist, kPlayerHead, 'D', 2, 0, kHitShown},
                      RuleCase{"PlayerFistOnEnemyBody", kPlayerFist, kEnemyBody, 'D', 0, 1, kHitShown},
                      RuleCase{"EnemyFistOnPlayerArm", kEnemyFist, kPlayerArm, 'D', 1, 0, kHitShown},
                      RuleCase{"EnemyFistOnPlayerLegDoesNothing", kEnemyFist, kPlayerLeg, 0, 0, 0, kNothingShown},
                      RuleCase{"FistsClashWithoutDamage", kPlayerFist, kEnemyFist, 'C', 0, 0, kSmokeShown},
                      RuleCase{"HeadsClashAndBothTakeTwo", kPlayerHead, kEnemyHead, 'E', 2, 2, kHitShown},
                      RuleCase{"EnemyHeadButtsPlayerBody", kEnemyHead, kPlayerBody, 'F', 1, 0, kHitShown},
                      RuleCase{"BodiesBumpWithoutDamage", kPlayerBody, kEnemyBody, 'F', 0, 0, kNothingShown},
                      RuleCase{"EnemiesTouchAndSeparate", kEnemyBody, kOtherEnemyBody, 'G', 0, 0, kNothingShown},
                      RuleCase{"SpikesOnEnemyHead", kSpikes, kEnemyHead, 'A', 0, 2, kHitShown},
                      RuleCase{"SpikesOnPlayerArm", kSpikes, kPlayerArm, 'A', 1, 0, kHitShown},
                      RuleCase{"LooseWeaponDoesNothing", kLooseWeapon, kPlayerHead, 0, 0, 0, kNothingShown}),
    testing_support::CaseName{});

struct Duels : ::testing::Test, Duel {};

TEST_F(Duels, SeparationNudgesTheOtherFighterOfTheSameSideOnly) {
    // The owners are two different fighters of the side "Enemy", which makes this a touch to
    // separate and not a hit.
    auto parts = build({{kEnemyBody, {0.0f, 0.0f}}, {kOtherEnemyBody, {kTouching, 0.0f}}});
    engine.runFrames(3);
    // Each side's call nudges the other fighter; both are nudged, neither is launched.
    EXPECT_TRUE(enemy->getComponent<MovementScript>()->addForceFixAI);
    EXPECT_TRUE(otherEnemy->getComponent<MovementScript>()->addForceFixAI);
    EXPECT_FALSE(enemy->getComponent<MovementScript>()->launchLocked());
}

struct RoutingCase {
    const char* name;
    PartSide attacker;
    PartSide victim;
    bool booster;
    int damage;  // taken by the victim's fighter
};

class DamageRouting : public ::testing::TestWithParam<RoutingCase>, public Duel {};

// Runs the same strikes with and without the booster. A fist on an enemy's head goes from 2 to 4
// and on the body from 1 to 2, and a head clash also costs the enemy 4. Damage to the player and
// damage from spikes stay as they were.
TEST_P(DamageRouting, StrengthBoosterDoublesOnlyStrikesOnEnemies) {
    const RoutingCase& c = GetParam();
    // A static flag and not part of the scene, so every case sets it, to false as well as to true.
    BadLogic::boosterStengh = c.booster;
    build({{c.attacker, {0.0f, 0.0f}}, {c.victim, {kTouching, 0.0f}}});
    engine.runFrames(3);
    // Any victim other than the player's is looked up in enemyHealth, so a case must not name a
    // part of the second enemy as its victim.
    HealthScript* victim = c.victim.who == Who::Player ? playerHealth : enemyHealth;
    EXPECT_EQ(victim->dame, c.damage);
}

void PrintTo(const RoutingCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(
    Booster, DamageRouting,
    ::testing::Values(RoutingCase{"EnemyHeadWithBooster", kPlayerFist, kEnemyHead, true, 4},
                      RoutingCase{"PlayerHeadWithBooster", kEnemyFist, kPlayerHead, true, 2},
                      RoutingCase{"EnemyHeadWithoutBooster", kPlayerFist, kEnemyHead, false, 2},
                      RoutingCase{"EnemyBodyWithBooster", kPlayerFist, kEnemyBody, true, 2},
                      RoutingCase{"SpikesOnEnemyHeadAreNotDoubled", kSpikes, kEnemyHead, true, 2},
                      RoutingCase{"HeadClashOnEnemyWithBooster", kPlayerHead, kEnemyHead, true, 4}),
    testing_support::CaseName{});

struct BlockedCase {
    const char* name;
    PartSide other;
    int damageWhenOpen;
};

// Not derived from Duel, because the test needs two separate scenes, one for each state of the
// part.
class BlockedPart : public ::testing::TestWithParam<BlockedCase> {};

TEST_P(BlockedPart, IgnoresEveryContactWhileOpenItIsHit) {
    const BlockedCase& c = GetParam();
    // The open pass proves that the blocked one had something to ignore: the same placement deals
    // its damage once the flag is off.
    for (bool blocked : {true, false}) {
        SCOPED_TRACE(blocked ? "blocked" : "open");
        Duel scene;
        auto parts = scene.build({{kPlayerHead, {0.0f, 0.0f}}, {c.other, {kTouching, 0.0f}}});
        // No physics step runs in this frame, so the flag below is set before the contact can
        // begin.
        scene.engine.frame();
        parts[0]->blockdame = blocked;
        scene.engine.runFrames(2);
        int expected = blocked ? 0 : c.damageWhenOpen;
        EXPECT_EQ(scene.playerHealth->dame, expected);
        // The loose weapon deals 0 even to an open part, and then no hit may be recorded either.
        EXPECT_EQ(scene.playerHealth->hits.total(), expected > 0 ? 1u : 0u);
        MovementScript* movement = scene.player->getComponent<MovementScript>();
        EXPECT_EQ(movement->launchLocked(), expected > 0) << "the fighter is pushed only by a hit";
    }
}

void PrintTo(const BlockedCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Others, BlockedPart,
                         ::testing::Values(BlockedCase{"Spikes", kSpikes, 2}, BlockedCase{"Fist", kEnemyFist, 2},
                                           // No weapon is held without a weapon script, so even an
                                           // open part only collides with it.
                                           BlockedCase{"Weapon", kLooseWeapon, 0}),
                         testing_support::CaseName{});

// Each case brings two contacts to one head in the same step. Counted separately, they would cost
// 2 + 2 = 4 and leave two records; the first must close the part, leaving 2 and one record.
TEST_F(Duels, SeveralContactsOnOnePartInOneFrameDealDamageOnce) {
    struct Case {
        const char* name;
        std::vector<std::pair<PartSide, Vec2>> parts;
        bool extraColliderOnFist;
    };
    // The two fists are 0.1 above and below the head's centre, so both overlap it; the spikes
    // touch from the side opposite the fist.
    const Case cases[] = {
        {"one fist with two colliders", {{kPlayerHead, {0, 0}}, {kEnemyFist, {kTouching, 0}}}, true},
        {"two fists", {{kPlayerHead, {0, 0}}, {kEnemyFist, {kTouching, 0.1f}}, {kEnemyFist, {kTouching, -0.1f}}}, false},
        {"fist and spikes", {{kPlayerHead, {0, 0}}, {kEnemyFist, {kTouching, 0}}, {kSpikes, {-kTouching, 0}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Duel scene;
        auto parts = scene.build(c.parts);
        if (c.extraColliderOnFist) {
            GameObject* knuckle = scene.engine.createObject("knuckle", &parts[1]->gameObject());
            // The knuckle's left edge is at -0.05 - 0.2 = -0.25, the same as that of the 0.5 wide
            // fist, so both colliders reach the head in the same step.
            knuckle->transform().setLocalPosition({-0.05f, 0.0f, 0.0f});
            knuckle->addComponent<BoxCollider2D>()->setSize({0.4f, 0.4f});
        }
        scene.engine.runFrames(3);
        EXPECT_EQ(scene.playerHealth->dame, 2);
        EXPECT_EQ(scene.playerHealth->hits.total(), 1u);
    }
}

// Three mode flags for the two fists and whether they should still clash. In the table any one of
// the flags, on either fist, is enough to prevent it.
struct ClashCase {
    const char* name;
    bool playerBoxer;
    bool playerFix;
    bool enemyFix;
    bool clashes;
};

class Clash : public ::testing::TestWithParam<ClashCase>, public Duel {};

TEST_P(Clash, PushesBothFistsApartWithoutDamageOutsideTheBoxerMode) {
    const ClashCase& c = GetParam();
    auto parts = build({{kPlayerFist, {0.0f, 0.0f}}, {kEnemyFist, {kTouching, 0.0f}}});
    // Lets the parts go through their first frame, then sets the modes before the step in which
    // the fists meet.
    engine.frame();
    parts[0]->modeBoxer = c.playerBoxer;
    parts[0]->modeBoxer_Fix = c.playerFix;
    parts[1]->modeBoxer_Fix = c.enemyFix;
    engine.runFrames(3);
    EXPECT_EQ(playerHealth->dame + enemyHealth->dame, 0);
    // When a mode prevents the clash, no other rule may take its place, so the record has to be
    // empty.
    EXPECT_EQ(rulesRecorded(), c.clashes ? std::set<char>{'C'} : std::set<char>{});
    // The player's fist sits left of the enemy's: pushed apart means left and right, each
    // away from the contact point (a corner of the overlap) with 0.8 × power × 0.6 for one
    // step of 1/60 s: 0.8 m/s on 1 kg.
    if (c.clashes) {
        EXPECT_LT(velocityOf(parts[0]).x, 0.0f);
        EXPECT_GT(velocityOf(parts[1]).x, 0.0f);
        // The push points away from a corner, so part of it is vertical. Only the sign of x is
        // certain, and the speed is compared as a length.
        EXPECT_NEAR(velocityOf(parts[0]).length(), 0.8f, 0.02f);
        EXPECT_NEAR(velocityOf(parts[1]).length(), 0.8f, 0.02f);
    } else {
        EXPECT_NEAR(velocityOf(parts[0]).length(), 0.0f, 0.05f);
        EXPECT_NEAR(velocityOf(parts[1]).length(), 0.0f, 0.05f);
    }
    // A clash locks both fighters as a hit does, though it costs no health.
    EXPECT_EQ(player->getComponent<MovementScript>()->launchLocked(), c.clashes);
    EXPECT_EQ(enemy->getComponent<MovementScript>()->launchLocked(), c.clashes);
}

void PrintTo(const ClashCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Modes, Clash,
                         ::testing::Values(ClashCase{"Normal", false, false, false, true},
                                           ClashCase{"BoxerMode", true, false, false, false},
                                           ClashCase{"PlayerFistFixed", false, true, false, false},
                                           ClashCase{"EnemyFistFixed", false, false, true, false}),
                         testing_support::CaseName{});

TEST_F(Duels, StruckPartAndStrikerArePushedApartAndTheHitIsRecorded) {
    auto parts = build({{kPlayerBody, {0.0f, 0.0f}}, {kEnemyFist, {kTouching, 0.0f}}});
    engine.runFrames(3);
    // Both take 0.8 × power × 7 for one step: 9.33 m/s on 1 kg, apart.
    EXPECT_LT(velocityOf(parts[0]).x, 0.0f);
    EXPECT_GT(velocityOf(parts[1]).x, 0.0f);
    // With the fixture's default power of 100 this is 0.8 × 100 × 7 / 60 = 9.33. As in the clash,
    // the direction is partly vertical, so the length is compared.
    EXPECT_NEAR(velocityOf(parts[0]).length(), 9.33f, 0.1f);
    EXPECT_NEAR(velocityOf(parts[1]).length(), 9.33f, 0.1f);
    // Stops the test here if there is no record, since the next line reads the first one.
    ASSERT_EQ(playerHealth->hits.size(), 1u);
    const HitEntry& hit = playerHealth->hits[0];
    EXPECT_EQ(hit.rule, 'D');
    // The record belongs to the struck fighter, so its own part comes first and the striker's fist
    // is the other; build numbered them in that order.
    EXPECT_EQ(hit.partName(), "part0");
    EXPECT_EQ(hit.otherName(), "part1");
    EXPECT_EQ(hit.damage, 1);
    EXPECT_EQ(hit.frame, 2u) << "the first physics step runs in the second frame";
}

}  // namespace
