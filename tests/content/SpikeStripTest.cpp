// Spike strips: the object a level's hazard becomes, and what its teeth do to a body part
// that falls onto them, on the floor and (falling upwards) on the ceiling.
#include "content/SpikeStrip.h"

#include <gtest/gtest.h>

#include <cmath>

#include "combat/TypeAttack.h"
#include "content/SpikeTeeth.h"
#include "engine/render/DrawList.h"
#include "tests/combat/CombatFixture.h"
#include "tests/support/CaseName.h"

using namespace engine;
using combat_test::CombatWorld;
using combat_test::PartPlan;

namespace {

TEST(SpikeStrip, IsAStaticBoxTaggedAndLayeredAsSpikesWithItsAttackKind) {
    CombatWorld world;
    Engine& engine = world.engine;
    GameObject* strip = buildSpikeStrip(engine, LevelSpikes{{3.0f, 9.7f}, {4.0f, 0.6f}, 180.0f});
    EXPECT_TRUE(strip->compareTag(tags::SPIKES));
    EXPECT_EQ(strip->layer(), engine.layers().nameToLayer(layers::SPIKES));
    EXPECT_GE(strip->layer(), 0) << "the layer is in the project's list";
    ASSERT_NE(strip->getComponent<TypeAttack>(), nullptr);
    EXPECT_EQ(strip->getComponent<TypeAttack>()->typeAttack, TYPE_ATTACK::SPIKES);
    auto* box = strip->getComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size().x, 4.0f);
    EXPECT_EQ(box->attachedRigidbody(), nullptr) << "static, like the floor";
    EXPECT_FLOAT_EQ(strip->transform().rotation(), 180.0f);
    // Turned over, the teeth are drawn pointing down inside the strip's box, about one tooth
    // per tooth width.
    DrawList list;
    strip->getComponent<SpikeTeeth>()->draw(list);
    int teeth = 0;
    for (const ShapeItem& item : list.shapes()) {
        if (item.kind != ShapeKind::Triangle) continue;
        EXPECT_NEAR(std::fmod(item.rotation + 360.0f, 360.0f), 270.0f, 0.01f) << "pointing down";
        EXPECT_LT(item.center.y, 9.7f + 0.3f);
        EXPECT_GT(item.center.y, 9.7f - 0.3f);
        ++teeth;
    }
    EXPECT_EQ(teeth, 2 * SpikeTeeth::teethFor(4.0f)) << "a tooth and its red tip each";
    EXPECT_GT(teeth, 2) << "a row of them";
}

struct DropCase {
    const char* name;
    const char* nameTag;  // the dropped part's
    bool ceiling;         // the part falls upwards onto a strip on the ceiling
    bool player;          // the part is the player's (it takes the hit with slow motion)
    int damage;
};

struct SpikeDrops : ::testing::TestWithParam<DropCase>, CombatWorld {
    static constexpr int kWindowFrames = 15;  // a quarter second at 60 frames a second

    float side = -1.0f;  // -1 below the line, +1 above it
    SwapColorOnHit* dropped = nullptr;
    HealthScript* droppedHealth = nullptr;
    HealthScript* bystanderHealth = nullptr;

    Vec2 at(float x, float height) const { return {x, side * height}; }

    void build(const DropCase& c) {
        side = c.ceiling ? 1.0f : -1.0f;
        // Gravity pulls down; a fighter above the line turns it round for its own parts.
        PhysicsWorld::of(engine).setGravity({0.0f, -20.0f});
        float angle = c.ceiling ? 180.0f : 0.0f;
        engine.beginConstruction();
        buildSpikeStrip(engine, LevelSpikes{at(0.0f, 6.0f), {3.0f, 0.6f}, angle});
        // A second strip with a part hanging still beside it, touching nothing.
        buildSpikeStrip(engine, LevelSpikes{at(10.0f, 6.0f), {3.0f, 0.6f}, angle});
        GameObject* root = c.player ? fighter("Player", "Player", layers::Player1, at(0.0f, 2.0f))
                                    : fighter("Enemy", "Enemy", layers::Enemy1, at(0.0f, 2.0f));
        dropped = addPart(root, PartPlan{"part", c.nameTag, "", at(0.0f, 4.0f)});
        droppedHealth = finish(root, 100);
        GameObject* other = fighter("Enemy2", "Enemy", layers::Enemy2, at(10.0f, 2.0f));
        addPart(other, PartPlan{"hanging", "HEAD", "", at(10.0f, 4.5f)});
        other->getComponent<MovementScript>()->gravity = 0.0f;  // it hangs where it is
        bystanderHealth = finish(other, 100);
        engine.endConstruction();
    }

    // Runs until the dropped part's fighter has been hurt `hits` times; the frame of the last.
    int runUntilHit(std::size_t hits, int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            engine.frame();
            if (droppedHealth->hits.total() >= hits) return frame;
        }
        return -1;
    }

    // Lifts the part a little off the teeth and sends it back down onto them.
    void liftAndDrop() {
        dropped->rg2d->setPosition(at(0.0f, 5.2f));
        dropped->rg2d->setVelocity(at(0.0f, 3.0f));
    }
};

TEST_P(SpikeDrops, APartThatLandsOnTeethIsHurtOnceAndClosedForAQuarterSecond) {
    const DropCase& c = GetParam();
    build(c);
    ASSERT_GE(runUntilHit(1, 120), 0) << "the part lands on the strip";
    const HitEntry& first = droppedHealth->hits[0];
    EXPECT_EQ(first.rule, 'A');
    EXPECT_EQ(first.otherName(), "Spikes");
    EXPECT_EQ(first.damage, c.damage);
    EXPECT_EQ(droppedHealth->dame, c.damage);
    EXPECT_TRUE(dropped->blockdame);

    // Back onto the teeth inside the quarter second (once the hit's push has flung the part
    // off): nothing more.
    engine.runFrames(2);
    liftAndDrop();
    engine.runFrames(kWindowFrames - 4);
    EXPECT_EQ(droppedHealth->hits.total(), 1u);
    EXPECT_EQ(droppedHealth->dame, c.damage);

    // Once the window is over, a fresh landing hurts again.
    engine.runFrames(8);
    EXPECT_FALSE(dropped->blockdame);
    liftAndDrop();
    ASSERT_GE(runUntilHit(2, 60), 0) << "the part lands again";
    EXPECT_EQ(droppedHealth->dame, 2 * c.damage);

    EXPECT_EQ(bystanderHealth->dame, 0) << "a strip touched by nothing hurts nobody";
    EXPECT_EQ(bystanderHealth->hits.total(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Parts, SpikeDrops,
                         ::testing::Values(DropCase{"EnemyHeadOnTheFloor", "HEAD", false, false, 2},
                                           DropCase{"EnemyArmOnTheFloor", "ARM", false, false, 1},
                                           DropCase{"EnemyLegOnTheCeiling", "LEG", true, false, 1},
                                           DropCase{"PlayerHeadOnTheCeiling", "HEAD", true, true, 2},
                                           DropCase{"PlayerBodyOnTheFloor", "BODY", false, true, 1}),
                         testing_support::CaseName());

}  // namespace
