// Pushes of single parts, measured as the velocity one physics step of 1/60 s gives a body
// of 1 kg at rest: the push lock, the forward to a limb's lower segment, the death push and
// the lunges of striking parts.
#include "tests/combat/CombatFixture.h"
#include "tests/support/CaseName.h"

using namespace engine;
using combat_test::CombatWorld;
using combat_test::kFrame;
using combat_test::PartPlan;

namespace {

constexpr float kPower = 100.0f;

struct PushWorld : CombatWorld {
    GameObject* root = nullptr;

    SwapColorOnHit* lonePart(PartPlan plan) {
        engine.beginConstruction();
        root = fighter("Player", "Player", layers::Player1, {0.0f, 0.0f}, kPower);
        SwapColorOnHit* part = addPart(root, plan);
        finish(root);
        engine.endConstruction();
        engine.frame();
        return part;
    }
    // Velocity gained over the next physics step.
    Vec2 stepGain(const SwapColorOnHit* part) {
        Vec2 before = part->rg2d->velocity();
        engine.frame();
        return part->rg2d->velocity() - before;
    }
};

struct Pushes : ::testing::Test, PushWorld {};

TEST_F(Pushes, APushWithinATenthOfASecondOfTheLastIsDropped) {
    struct Case {
        int framesLater;
        bool applied;
    };
    for (const Case& c : {Case{1, false}, Case{5, false}, Case{6, true}, Case{12, true}}) {
        SCOPED_TRACE(c.framesLater);
        PushWorld world;
        SwapColorOnHit* part = world.lonePart({"part", "BODY", "", {3.0f, 0.0f}});
        part->add_force({1.0f, 0.0f}, 1.0f);
        EXPECT_NEAR(world.stepGain(part).x, 0.8f * kPower * kFrame, 1e-3f);
        world.engine.runFrames(c.framesLater - 1);
        part->add_force({0.0f, 1.0f}, 1.0f);
        EXPECT_NEAR(world.stepGain(part).y, c.applied ? 0.8f * kPower * kFrame : 0.0f, 1e-3f);
    }
}

TEST_F(Pushes, ALimbForwardsItsPushToItsLowerSegmentAtTheStrikePoint) {
    struct Case {
        const char* kind;
        float sign;  // arms push the hand the same way, legs the foot the opposite way
    };
    for (const Case& c : {Case{"ARM", 1.0f}, Case{"LEG", -1.0f}}) {
        SCOPED_TRACE(c.kind);
        PushWorld world;
        world.engine.beginConstruction();
        GameObject* fighter = world.fighter("Player", "Player", layers::Player1, {0.0f, 0.0f}, kPower);
        SwapColorOnHit* upper = world.addPart(fighter, {"upper", c.kind, "", {0.0f, 3.0f}});
        SwapColorOnHit* lower = world.addPart(fighter, {"lower", "", "Attack", {0.0f, 1.0f}});
        lower->gameObject().findChild(names::PointForce)->transform().setLocalPosition({0.0f, -0.2f, 0.0f});
        upper->isLeg = true;
        upper->LegLess = lower;
        world.finish(fighter);
        world.engine.endConstruction();
        world.engine.frame();

        upper->add_force({2.0f, 0.0f}, 7.0f);
        Vec2 gain = world.stepGain(lower);
        // d × ranger × (±7) × the lower segment's power × 0.3 for one step.
        EXPECT_NEAR(gain.x, c.sign * 0.8f * 7.0f * kPower * 0.3f * kFrame, 1e-3f);
        EXPECT_NEAR(gain.y, 0.0f, 1e-4f);
        EXPECT_NE(lower->rg2d->angularVelocity(), 0.0f) << "applied at the strike point, off the centre";
        EXPECT_FALSE(lower->delayAddForce) << "a forward takes no push lock";
    }
}

TEST_F(Pushes, OnDeathTheTorsoFliesMirroredTheHeadStraightOutLimbsNot) {
    struct Case {
        const char* name;
        const char* nameTag;
        bool limb;
        Vec2 direction;  // of the push, from a part up and to the right of the root
    };
    const float s = std::sqrt(0.5f);
    const Case cases[] = {{"torso", "BODY", false, {-s, s}},
                          {"head", "HEAD", false, {s, s}},
                          {"arm", "ARM", true, {0.0f, 0.0f}},
                          {"fist", "", false, {s, s}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PushWorld world;
        SwapColorOnHit* part = world.lonePart({c.name, c.nameTag, *c.nameTag ? "" : "Attack", {2.0f, 2.0f}});
        part->isLeg = c.limb;
        GameObject* zone = world.engine.createObject("zone", &part->gameObject());
        part->goTrigger = zone;
        part->add_froceOnDeath();
        Vec2 gain = world.stepGain(part);
        // power × 2 for one step, no push scale.
        EXPECT_NEAR(gain.x, c.direction.x * kPower * 2.0f * kFrame, 1e-3f);
        EXPECT_NEAR(gain.y, c.direction.y * kPower * 2.0f * kFrame, 1e-3f);
        EXPECT_TRUE(part->death);
        EXPECT_FALSE(zone->activeSelf()) << "the trigger zone goes off with the fighter";
    }
}

struct LungeCase {
    const char* name;
    float ratioAttack;
    bool draws;    // a random number is drawn for the lunge
    bool lunges;   // with the engine's seed
};

class Lunges : public ::testing::TestWithParam<LungeCase>, public PushWorld {};

// The player's fist overlaps an enemy's strike zone (tagged "SLOWTRIGGER") without touching
// the enemy's body part.
TEST_P(Lunges, AStrikingPartLungesAtAnOpponentsZone) {
    const LungeCase& c = GetParam();
    engine.beginConstruction();
    GameObject* player = fighter("Player", "Player", layers::Player1, {-5.0f, 0.0f}, kPower);
    player->getComponent<SetupScript>()->autoAttack = true;
    player->getComponent<SetupScript>()->ratioAttack = c.ratioAttack;
    SwapColorOnHit* fist = addPart(player, {"fist", "", "Attack", {0.0f, 0.0f}});
    finish(player);
    GameObject* enemy = fighter("Enemy", "Enemy", layers::Enemy1, {5.0f, 0.0f});
    SwapColorOnHit* trunk = addPart(enemy, {"trunk", "BODY", "", {2.0f, 0.0f}});
    finish(enemy);
    GameObject* zone = engine.createObject("zone", &trunk->gameObject());
    zone->setTag(tags::SLOWTRIGGER);
    auto* circle = zone->addComponent<CircleCollider2D>();
    circle->setTrigger(true);
    circle->setRadius(1.8f);
    engine.endConstruction();

    engine.frame();
    Random before = engine.random();
    engine.frame();  // the first step: the fist enters the zone
    EXPECT_TRUE(fist->attacked);
    EXPECT_EQ(engine.random().value() != before.value(), c.draws) << "a draw moves the random source on";
    Vec2 gain = stepGain(fist);
    if (c.lunges) {
        // direction (the zone minus the fist, 2 m, not normalised) × power × 0.26.
        EXPECT_NEAR(gain.x, 2.0f * kPower * 0.26f * kFrame, 1e-3f);
    } else {
        EXPECT_NEAR(gain.length(), 0.0f, 1e-4f);
    }
    // Lunge or not, the latch opens again after a second of real time.
    engine.runFrames(58);
    EXPECT_TRUE(fist->attacked);
    engine.frame();
    EXPECT_FALSE(fist->attacked);
}

void PrintTo(const LungeCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Ratios, Lunges,
                         ::testing::Values(LungeCase{"Always", 100.0f, false, true},
                                           LungeCase{"Never", 1.0f, true, false}),
                         testing_support::CaseName{});

TEST_F(Pushes, AttackingHappensAboutAsOftenAsTheRatioSays) {
    SwapColorOnHit* fist = lonePart({"fist", "", "Attack", {0.0f, 0.0f}});
    for (float ratio : {100.0f, 50.0f, 1.0f}) {
        fist->ratioAttack = ratio;
        int happened = 0;
        for (int i = 0; i < 2000; ++i) happened += fist->attacking() ? 1 : 0;
        // A draw in [1, 100] below the ratio: 49 chances in 99 for 50.
        float expected = ratio == 100.0f ? 1.0f : (ratio - 1.0f) / 99.0f;
        EXPECT_NEAR(happened / 2000.0f, expected, 0.03f) << ratio;
    }
}

}  // namespace
