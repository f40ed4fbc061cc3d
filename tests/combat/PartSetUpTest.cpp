// The fighter template's parts after their set-up: what each part is in a fight, its weld's
// stiffness, push factors, guard collider and ignored pairs, the knees and the strike zone.
#include "combat/FixLegContact.h"
#include "combat/SwapColorOnHit.h"
#include "content/ArenaScenes.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/fighters/FighterFixture.h"

using namespace engine;

namespace {

// A row holds what is the same on both sides; the tags that differ between player and enemy are
// worked out in the test from the kind and the side.
struct PartCase {
    const char* name;
    const char* kind;  // receiving kind, or "Attack" for a striking part
    float frequency;
    float ratioHit;
    float ratioDame;
    // Must not be null: the test reads its first character to tell a guarded part from an
    // unguarded one.
    const char* guardIgnores;  // the sibling the guard collider ignores; "" for no guard
};

// The names go to findChild as they stand, so the space at the end of "1Quad_Nect " and the
// missing one in "2Quad_Hand_Right(1)" belong to the key. A name that finds nothing ends the test
// at its first assertion.
constexpr PartCase kParts[] = {
    {"HeadPlayer", "HEAD", 12.0f, 0.6f, 7.0f, ""},
    {"1Quad_Nect ", "BODY", 18.0f, 0.6f, 7.0f, ""},
    {"2Quad_NECT (2)_1_top", "BODY", 9.0f, 0.6f, 7.0f, "1Quad_Nect (1)_2_bot"},
    {"1Quad_Nect (1)_2_bot", "BODY", 9.0f, 0.6f, 7.0f, ""},
    {"2Quad_Hand_Left", "ARM", 4.0f, 0.6f, 7.0f, "2Quad_Hand_Left (1)"},
    {"2Quad_Hand_Left (1)", "Attack", 9.0f, 0.6f, 7.0f, ""},
    {"2Quad_Hand_Right", "ARM", 4.0f, 0.6f, 7.0f, "2Quad_Hand_Right(1)"},
    {"2Quad_Hand_Right(1)", "Attack", 9.0f, 0.6f, 7.0f, ""},
    {"3Quad_Leg_Left", "LEG", 8.0f, 0.6f, 7.0f, "3Quad_Leg_Left (1)"},
    {"3Quad_Leg_Left (1)", "Attack", 6.0f, 0.2f, 4.0f, ""},
    {"3Quad_Leg_Right", "LEG", 8.0f, 0.6f, 7.0f, "3Quad_Leg_Right (1)"},
    {"3Quad_Leg_Right (1)", "Attack", 6.0f, 0.2f, 4.0f, ""},
};

TEST_F(FighterFixture, EveryPartIsSetUpForItsSideAndPlace) {
    // Both fighters live in the same engine: the player still stands at x = -6 when the enemy is
    // spawned at x = 6. Lookups therefore start from root, which keeps them to the fighter under
    // test.
    for (bool player : {true, false}) {
        SCOPED_TRACE(player ? "player" : "enemy");
        FighterSettings settings = player ? playerFighter() : opponentFighter(FighterControl::Idle);
        GameObject* root = spawn(settings, {player ? -6.0f : 6.0f, -4.0f});
        engine.frame();
        int layer = engine.layers().nameToLayer(settings.layer);
        std::string side = player ? "Player" : "Enemy";
        for (const PartCase& c : kParts) {
            SCOPED_TRACE(c.name);
            GameObject* object = root->findChild(c.name);
            ASSERT_NE(object, nullptr);
            auto* part = object->getComponent<SwapColorOnHit>();
            ASSERT_NE(part, nullptr);
            bool striking = std::string(c.kind) == "Attack";
            // A striking part's tag carries its side, such as "PlayerAttack", while a receiving
            // part has the bare kind, such as "HEAD", on both sides.
            EXPECT_EQ(object->tag(), striking ? side + "Attack" : std::string(c.kind));
            EXPECT_EQ(part->isHit, !striking);
            EXPECT_EQ(part->tagHit, striking ? "" : player ? "EnemyAttack" : "PlayerAttack");
            // The tags cross over: a player's part looks for the tag that the enemy's zone
            // carries, and the reverse, as the zone check at the end of the loop shows. Changing
            // one of the two places alone breaks the match.
            EXPECT_EQ(part->tagTriggerCheckAttack, player ? "SLOWTRIGGER" : "SLOW_PLAYER");
            EXPECT_EQ(object->layer(), layer);
            EXPECT_FLOAT_EQ(part->fixedJoint2D->frequency(), c.frequency);
            EXPECT_FLOAT_EQ(part->fixedJoint2D->dampingRatio(), 1.0f);
            EXPECT_FLOAT_EQ(part->ratioAddForceHit, c.ratioHit);
            EXPECT_FLOAT_EQ(part->ratioAddForceDame, c.ratioDame);
            EXPECT_FLOAT_EQ(part->ratioPowerAttack, 0.26f);
            EXPECT_FLOAT_EQ(part->power, settings.power);
            EXPECT_FLOAT_EQ(part->rg2d->inertia(), 0.31f);
            EXPECT_EQ(static_cast<bool>(part->trans_pointAT), striking);
            if (*c.guardIgnores) {
                GameObject* guard = part->boxBoxCollider.get();
                ASSERT_NE(guard, nullptr);
                EXPECT_EQ(guard->layer(), layer);
                auto* sibling = root->findChild(c.guardIgnores)->getComponent<BoxCollider2D>();
                // The exemption is between two colliders, not two layers: guard and sibling are
                // both on the fighter's own layer, so a layer rule could not single them out.
                EXPECT_TRUE(engine::PhysicsWorld::of(engine).isIgnored(*guard->getComponent<BoxCollider2D>(), *sibling));
            } else {
                EXPECT_FALSE(part->boxBoxCollider);
            }
        }
        // The upper legs' own boxes ignore the lower trunk and their lower leg.
        for (auto [upper, lower] : {std::pair{names::UpperLegLeft, names::LowerLegLeft},
                                    std::pair{names::UpperLegRight, names::LowerLegRight}}) {
            auto* own = root->findChild(upper)->getComponent<BoxCollider2D>();
            for (std::string_view other : {names::LowerTrunk, lower}) {
                EXPECT_TRUE(engine::PhysicsWorld::of(engine).isIgnored(*own, *root->findChild(other)->getComponent<BoxCollider2D>()))
                    << upper << " / " << other;
            }
        }
        // Knees: hinges made by the lower legs, limited, on the upper legs.
        struct Knee {
            std::string_view lower, upper;
            float min, max;
        };
        // The right knee's range is the left one mirrored: -10 to 43, negated and swapped, gives
        // -43 to 10. A change to one leg needs the mirrored change to the other.
        for (const Knee& k : {Knee{names::LowerLegLeft, names::UpperLegLeft, -10.0f, 43.0f},
                              Knee{names::LowerLegRight, names::UpperLegRight, -43.0f, 10.0f}}) {
            auto* hinge = root->findChild(k.lower)->getComponent<HingeJoint2D>();
            ASSERT_NE(hinge, nullptr);
            EXPECT_TRUE(hinge->useLimits());
            EXPECT_FLOAT_EQ(hinge->lowerAngle(), k.min);
            EXPECT_FLOAT_EQ(hinge->upperAngle(), k.max);
            EXPECT_EQ(hinge->connectedBody(), root->findChild(k.upper)->getComponent<Rigidbody2D>());
            EXPECT_FALSE(hinge->enableCollision());
        }
        auto* fixer = root->findChild(names::UpperLegLeft)->getComponent<FixLegContact>();
        ASSERT_NE(fixer, nullptr);
        EXPECT_TRUE(fixer->checking);
        EXPECT_NE(fixer->swapDual_2.get(), nullptr);
        auto* zone = root->findChild(names::UpperTrunk)->getComponent<SwapColorOnHit>()->goTrigger.get();
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->tag(), player ? "SLOW_PLAYER" : "SLOWTRIGGER");
    }
}

// The pairs a fighter's parts ignore go with the fighter: fifty fighters made and destroyed
// leave none behind.
TEST_F(FighterFixture, AFightersIgnoredPairsGoWithIt) {
    engine::PhysicsWorld& physics = engine::PhysicsWorld::of(engine);
    // A baseline rather than zero, so pairs that were there before the first fighter do not count
    // against it.
    std::size_t before = physics.ignoredPairCount();
    for (int i = 0; i < 50; ++i) {
        GameObject* root = spawn(opponentFighter(FighterControl::Idle), {6.0f, -4.0f});
        engine.frame();
        // Shows that the fighter did add pairs; without this the final comparison would also hold
        // for fighters that ignore nothing.
        ASSERT_GT(physics.ignoredPairCount(), before);
        engine.destroy(root);
        // The count is read again after this frame, which lets the destruction take effect. One
        // pair left behind per fighter would end the loop at before + 50.
        engine.frame();
    }
    EXPECT_EQ(physics.ignoredPairCount(), before);
}

}  // namespace
