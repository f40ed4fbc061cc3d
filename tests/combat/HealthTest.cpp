// Health and death: the damage overlay, the death of enemies and of the player, the falling
// apart over six frames, and the revival of the player's fighter.
#include <algorithm>
#include <map>

#include "combat/HealthScript.h"
#include "combat/SwapColorOnHit.h"
#include "content/ArenaScenes.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/AutoCheckOut.h"
#include "frame/BadLogic.h"
#include "tests/combat/CombatFixture.h"
#include "tests/fighters/FighterFixture.h"
#include "tests/support/CaseName.h"

using namespace engine;
using combat_test::CombatFixture;

namespace {

// Each case builds its own bare fighter in the same engine and hits it through changeHealth
// directly, so no parts or contacts are involved. The alphas are compared right after each call,
// with no frame run in between.
TEST_F(CombatFixture, OverlayAlphaFollowsTheDamageShareAndDeathComesAtFullDamage) {
    struct Case {
        std::vector<int> hits;
        std::vector<int> alphas;  // after each hit
        bool dead;
    };
    // Alpha is the damage so far as a share of 255, cut to a whole number: with 10 health, hits of
    // 2 and 1 give 51 and then 76 (from 76.5), and a hit of 9 gives 229 (from 229.5). Damage past
    // the health stays at 255, as after the hits of 12 and 3. Reaching exactly 10 already kills.
    const Case cases[] = {{{2, 1}, {51, 76}, false},
                          {{9, 1}, {229, 255}, true},
                          {{12, 3}, {255, 255}, true},
                          {{}, {}, false}};
    for (const Case& c : cases) {
        engine.beginConstruction();
        GameObject* root = fighter("Enemy", "Enemy", layers::Enemy1, {0.0f, 0.0f});
        HealthScript* health = finish(root, 10);
        engine.endConstruction();
        engine.frame();
        EXPECT_EQ(health->colorDame.a, 0);
        EXPECT_EQ(health->colorDame.r, 255) << "the set-up's hit colour";
        EXPECT_EQ(health->perHealthLeft(), 100);
        for (std::size_t i = 0; i < c.hits.size(); ++i) {
            health->changeHealth(c.hits[i]);
            EXPECT_EQ(health->colorDame.a, c.alphas[i]) << "after hit " << i;
        }
        EXPECT_EQ(health->deathed, c.dead);
        // Runs for the dead cases too, so damage and overlay must clear whether or not the fighter
        // died.
        health->resetDame();
        EXPECT_EQ(health->dame, 0);
        EXPECT_EQ(health->colorDame.a, 0);
    }
}

struct Deaths : FighterFixture {
    // Collect the parts before the death: an enemy's parts leave the root, and a later search
    // under it would miss them. A Ref turns false once its object is destroyed, which a plain
    // pointer could not show.
    static std::vector<Ref<SwapColorOnHit>> partsOf(GameObject* root) {
        std::vector<Ref<SwapColorOnHit>> parts;
        for (SwapColorOnHit* p : root->getComponentsInChildren<SwapColorOnHit>()) parts.emplace_back(p);
        return parts;
    }
};

struct DeathCase {
    const char* name;
    bool player;
    bool endless;
    // Whether the fight was already won when the fighter dies; a player's death after the win must
    // not count as a loss.
    bool won;
    bool loses;
    int rootFrames;   // until the root is destroyed; 0: it stays
    int partFrames;   // until the parts are destroyed; 0: they stay under the root
};

class DeathOf : public Deaths, public ::testing::WithParamInterface<DeathCase> {};

// Kills one fighter with a single hit, checks what must hold at once (dead, lose flag, movement
// off), then steps frames to note when the root and the parts disappear. The player's rows expect
// neither to disappear, and go on to check that the body is kept together.
TEST_P(DeathOf, EndsAsTheSideAndModeSay) {
    const DeathCase& c = GetParam();
    BadLogic::win = c.won;
    FighterSettings settings = c.player ? playerFighter() : opponentFighter(FighterControl::Idle);
    settings.endlessMode = c.endless;
    GameObject* root = spawn(settings, {0.0f, -4.0f});
    engine.runFrames(2);
    Ref<GameObject> rootRef(root);
    auto parts = partsOf(root);
    HealthScript* health = root->getComponent<HealthScript>();
    // The argument is damage, so passing the full health is exactly lethal.
    health->changeHealth(health->health);
    EXPECT_TRUE(health->deathed);
    EXPECT_EQ(BadLogic::lose, c.loses);
    EXPECT_FALSE(movementOf(root)->enabled());

    // Frames are counted from 1, so 0 means "not destroyed yet" and matches the zeros in the case
    // table.
    int rootGone = 0;
    int partsGone = 0;
    // The longest expected wait is 245 frames, so 330 leaves room to notice an object that goes
    // late or a player's object that goes at all.
    for (int frame = 1; frame <= 330; ++frame) {
        engine.frame();
        if (!rootGone && !rootRef) rootGone = frame;
        // The first part stands for the whole list here; the loop for the player further down
        // looks at each one.
        if (!partsGone && !parts.front()) partsGone = frame;
    }
    // Game time of 1/60 s a frame; one frame of slack for rounding.
    EXPECT_NEAR(rootGone, c.rootFrames, 1);
    EXPECT_NEAR(partsGone, c.partFrames, 1);
    if (!c.player) return;
    for (auto& part : parts) {
        ASSERT_TRUE(part);
        EXPECT_EQ(part->gameObject().parent(), root) << "the player's parts stay for a revival";
        EXPECT_TRUE(part->blockdame_death);
    }
}

// GoogleTest finds this by the argument's namespace, so it has to stay beside the struct; without
// it a failing case is printed as raw bytes.
void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }
// At 60 frames a second, a level enemy's root lasts 4 s (240 frames) and its parts 4 s from frame
// 5, when they are cut loose, so 245. In endless mode it is 2 s for the root (120) and 3 s for the
// parts (185).
INSTANTIATE_TEST_SUITE_P(
    Sides, DeathOf,
    ::testing::Values(DeathCase{"LevelEnemy", false, false, false, false, 240, 5 + 240},
                      DeathCase{"EndlessEnemy", false, true, false, false, 120, 5 + 180},
                      DeathCase{"Player", true, false, false, true, 0, 0},
                      DeathCase{"PlayerAfterTheWin", true, false, true, false, 0, 0}),
    testing_support::CaseName{});

// Records the first frame at which each group of pieces is switched off and compares the whole
// timetable at once, so a step that comes early, late or never fails the same check.
TEST_F(Deaths, TheBodyFallsApartOneStepAFrame) {
    GameObject* root = spawn(opponentFighter(FighterControl::Idle), {0.0f, -4.0f});
    engine.runFrames(2);
    HealthScript* health = root->getComponent<HealthScript>();
    GameObject* centre = root->findChild(names::CenterPoint);
    health->death();
    health->death();  // a second call is ignored
    EXPECT_EQ(centre->parent(), root->findChild(names::HeadPlayer)) << "the centre follows the head at once";

    auto allOff = [](const auto& list) {
        // An empty list also counts as all off. It would be noted at frame 1 and so fail the
        // timetable instead of passing unseen.
        return std::all_of(list.begin(), list.end(), [](const auto& ref) { return !ref->enabled(); });
    };
    std::map<std::string, int> firstFrame;
    for (int frame = 1; frame <= 6; ++frame) {
        engine.frame();
        // emplace keeps an existing entry, so the welds, still off in frames 4 to 6, stay recorded
        // at 3.
        if (allOff(health->fixedJoint2D)) firstFrame.emplace("welds", frame);
        if (allOff(health->hingeJoint2D)) firstFrame.emplace("knees", frame);
        if (allOff(health->swapColorOnHits)) firstFrame.emplace("parts", frame);
    }
    EXPECT_EQ(firstFrame, (std::map<std::string, int>{{"welds", 3}, {"knees", 4}, {"parts", 5}}));
    EXPECT_EQ(health->hingeJoint2D.size(), 2u);
    for (auto& part : health->swapColorOnHits) {
        EXPECT_EQ(part->gameObject().parent(), nullptr) << "an enemy's parts are cut loose";
        EXPECT_TRUE(part->blockdame);
    }
}

// While the player lies dead, its centre point (what the camera and the enemies' steering
// track) follows the head wherever the falling body takes it.
TEST_F(Deaths, TheDeadPlayersCentreFollowsItsHead) {
    buildArena(engine);
    GameObject* root = spawn(playerFighter(), {-5.0f, -7.5f});
    engine.runFrames(2);
    GameObject* centre = root->findChild(names::FollowPoint);
    GameObject* head = root->findChild(names::HeadPlayer);
    ASSERT_TRUE(centre && head);
    // Taken before the hit, so the last check can prove that the head travelled; with a head that
    // never moved, the distances in the loop would prove little.
    Vec2 headAtDeath = head->transform().position().xy();
    root->getComponent<HealthScript>()->changeHealth(1000);
    for (int frame = 0; frame < 120; ++frame) {
        engine.frame();
        ASSERT_EQ(centre->parent(), head);
        EXPECT_LT(Vec2::distance(centre->transform().position().xy(), head->transform().position().xy()), 1e-4f);
    }
    EXPECT_GT(Vec2::distance(head->transform().position().xy(), headAtDeath), 0.1f) << "the head moved";
}

// Measures the assembled figure, kills the fighter, revives it, and looks twice: once during the
// hold and once after it. The second look compares with the first measurements, and a hit from
// spikes then proves that damage works again.
TEST_F(Deaths, ARevivalPutsThePlayerTogetherAndTheBodyTakesHitsAgain) {
    buildArena(engine);
    GameObject* root = spawn(playerFighter(), {-5.0f, -7.5f});
    engine.runFrames(2);
    HealthScript* health = root->getComponent<HealthScript>();
    // How far each weld holds its two bodies apart in the assembled figure.
    auto weldLengths = [&] {
        std::vector<float> lengths;
        for (auto& joint : health->fixedJoint2D) {
            // The distance lies between the two body positions, not the joint's anchors, so it
            // shows whether the limbs really came back to their places.
            Vec2 own = joint->gameObject().getComponent<Rigidbody2D>()->position();
            lengths.push_back(Vec2::distance(own, joint->connectedBody()->position()));
        }
        return lengths;
    };
    std::vector<float> assembled = weldLengths();
    std::vector<float> inertia;
    // Stored by index and compared by index after the revival, so the order of swapColorOnHits
    // must not change in between.
    for (auto& part : health->swapColorOnHits) inertia.push_back(part->rg2d->inertia());

    GameObject* zone = root->findChild(names::UpperTrunk)->getComponent<SwapColorOnHit>()->goTrigger.get();
    health->changeHealth(health->health);
    engine.runFrames(360);  // fallen apart and lying in the arena
    ASSERT_TRUE(BadLogic::lose);
    EXPECT_FALSE(zone->activeSelf()) << "opposing limbs no longer strike at the dead";
    // The death raised this static flag, so it is lowered by hand before the revival begins.
    BadLogic::lose = false;
    int player1 = engine.layers().nameToLayer(layers::Player1);

    health->RevivePlayer();
    // One second in: the body has been put together, and most of the hold is still to come.
    engine.runFrames(60);
    EXPECT_TRUE(health->inRevive);
    // The setting belongs to the physics world and covers the whole layer, not just this fighter,
    // so it has to be undone when the hold ends.
    EXPECT_TRUE(engine::PhysicsWorld::of(engine).getIgnoreLayerCollision(player1, player1));
    EXPECT_EQ(health->dame, 0);
    EXPECT_EQ(health->colorDame.a, 0);
    EXPECT_NEAR(Vec2::distance(root->transform().position().xy(), {0.0f, 0.0f}), 0.0f, 1e-4f) << "held at the origin";
    GameObject* centre = root->findChild(names::FollowPoint);
    ASSERT_NE(centre, nullptr) << "the centre point is back under the root";
    // The death had hung this point on the head, so both its parent and its local offset need
    // restoring.
    EXPECT_EQ(centre->transform().localPosition(), Vec3(0.0f, -2.71f, 0.0f));
    for (auto& joint : health->fixedJoint2D) EXPECT_TRUE(joint->enabled());
    for (auto& joint : health->hingeJoint2D) EXPECT_TRUE(joint->enabled());
    // Inertia is 1 for each part only during the hold; the stored values are expected back after
    // it.
    for (auto& part : health->swapColorOnHits) EXPECT_FLOAT_EQ(part->rg2d->inertia(), 1.0f);

    // The hold of 6.75 s is 405 frames; 60 + 360 = 420 passes its end by about 15.
    engine.runFrames(360);  // 7 s in all: the 6.75 s hold is over
    EXPECT_FALSE(health->inRevive);
    EXPECT_FALSE(health->deathed);
    EXPECT_FALSE(engine::PhysicsWorld::of(engine).getIgnoreLayerCollision(player1, player1));
    EXPECT_TRUE(movementOf(root)->enabled());
    EXPECT_TRUE(zone->activeSelf()) << "and strike at the revived fighter again";
    std::vector<float> revived = weldLengths();
    for (std::size_t i = 0; i < revived.size(); ++i) {
        EXPECT_NEAR(revived[i], assembled[i], 0.1f) << health->fixedJoint2D[i]->gameObject().name();
    }
    for (std::size_t i = 0; i < health->swapColorOnHits.size(); ++i) {
        SwapColorOnHit* part = health->swapColorOnHits[i].get();
        EXPECT_TRUE(part->enabled());
        EXPECT_FALSE(part->blockdame || part->death || part->blockdame_death) << part->gameObject().name();
        EXPECT_FLOAT_EQ(part->rg2d->inertia(), inertia[i]);
    }

    // Spikes against the head hurt again.
    GameObject* head = root->findChild(names::HeadPlayer);
    GameObject* spikes = engine.createObject("Spikes");
    spikes->setTag(tags::SPIKES);
    // Placed right on the head, so the contact begins without waiting for anything to move.
    spikes->transform().setPosition(head->transform().position().xy());
    spikes->addComponent<BoxCollider2D>()->setSize({0.3f, 0.3f});
    std::size_t before = health->hits.total();
    engine.runFrames(3);
    ASSERT_GT(health->hits.total(), before);
    // Picks the first hit logged since the spikes appeared. With 8 entries kept and the total gone
    // from 10 to 12, the index is 8 - 2 = 6, the older of the two new ones. It holds as long as
    // the new hits still fit in the log.
    const HitEntry& hit = health->hits[health->hits.size() - (health->hits.total() - before)];
    EXPECT_EQ(hit.rule, 'A');
    EXPECT_EQ(hit.partName(), names::HeadPlayer);
    EXPECT_EQ(hit.damage, 2);
    // At least 2, not exactly 2, because further hits may land within the three frames.
    EXPECT_GE(health->dame, 2);
}

// The hold keeps the whole body still: nothing gathers speed while the root is held, so the
// fighter is handed back upright and at rest instead of being flung across the arena.
TEST_F(Deaths, ARevivedPlayerIsHandedBackAtRest) {
    buildArena(engine);
    GameObject* root = spawn(playerFighter(), {-5.0f, -7.5f});
    engine.runFrames(2);
    HealthScript* health = root->getComponent<HealthScript>();
    MovementScript* movement = movementOf(root);
    health->changeHealth(health->health);
    engine.runFrames(360);
    BadLogic::lose = false;
    // The fastest body decides, so a single limb gathering speed is enough to fail a check.
    auto fastest = [&] {
        float speed = 0.0f;
        for (auto& body : movement->rigi2dAll) speed = std::max(speed, body->velocity().length());
        return speed;
    };

    health->RevivePlayer();
    // The first second is left out of the measurements, since the pieces are still being brought
    // together during it.
    engine.runFrames(60);
    ASSERT_TRUE(health->inRevive);
    float heldFastest = 0.0f;
    float heldGravity = 0.0f;
    // About 345 frames of the hold remain; the limit of 600 makes a hold that never ends fail the
    // assertion below instead of looping forever.
    for (int frames = 0; health->inRevive && frames < 600; ++frames) {
        engine.frame();
        // The frame that ends the hold has already given gravity back, so sampling it would spoil
        // the held values. Leaving here also means the release checks see the bodies before
        // another step moves them.
        if (!health->inRevive) break;
        heldFastest = std::max(heldFastest, fastest());
        for (auto& body : movement->rigi2dAll) heldGravity = std::max(heldGravity, std::abs(body->gravityScale()));
    }
    ASSERT_FALSE(health->inRevive);
    EXPECT_LT(heldFastest, 0.1f) << "still for the whole hold";
    EXPECT_EQ(heldGravity, 0.0f) << "weightless while held";
    EXPECT_LT(movement->rigi2d->velocity().length(), 0.1f) << "the main body at release";
    EXPECT_LT(fastest(), 0.1f) << "every body at release";
    GameObject* head = root->findChild(names::HeadPlayer);
    EXPECT_GT(head->transform().position().y, root->findChild(names::LowerTrunk)->transform().position().y)
        << "upright";
    // Gravity is back at release, on whichever side of the line the root was held.
    for (auto& body : movement->rigi2dAll) {
        // The main body carries twice the gravity of the others. Only the size is compared,
        // because the sign depends on the side.
        float expected = body.get() == movement->rigi2d.get() ? 2.0f : 1.0f;
        EXPECT_FLOAT_EQ(std::abs(body->gravityScale()), expected) << body->gameObject().name();
    }
}

// A revival cut short, by a scene load or by the fighter going away during the hold, leaves
// the player's layer colliding with itself: the next match's fighters do not pass through
// each other.
enum class CutShort { SceneLoad, Destroyed, Deactivated };

struct CutCase {
    const char* name;
    CutShort how;
};

void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

class RevivalCutShort : public Deaths, public ::testing::WithParamInterface<CutCase> {};

// Interrupts the hold in one of three ways and then waits. The layer setting outlives the fighter,
// so whatever stops the revival must also undo it.
TEST_P(RevivalCutShort, GivesThePlayersLayerBack) {
    // An empty scene: nothing built by it could restore the layer in the old fighter's place.
    engine.scenes().add("Next", [](Engine&) {});
    buildArena(engine);
    GameObject* root = spawn(playerFighter(), {-5.0f, -7.5f});
    engine.runFrames(2);
    HealthScript* health = root->getComponent<HealthScript>();
    health->changeHealth(health->health);
    engine.runFrames(360);
    BadLogic::lose = false;
    int player1 = engine.layers().nameToLayer(layers::Player1);
    PhysicsWorld& physics = PhysicsWorld::of(engine);

    health->RevivePlayer();
    engine.runFrames(120);  // 2 s into the 6.75 s hold
    ASSERT_TRUE(health->inRevive);
    // Without this the final check could pass simply because the layer had never been switched.
    ASSERT_TRUE(physics.getIgnoreLayerCollision(player1, player1));
    switch (GetParam().how) {
        case CutShort::SceneLoad: engine.loadScene("Next"); break;
        case CutShort::Destroyed: engine.destroy(root); break;
        case CutShort::Deactivated: root->setActive(false); break;
    }
    // 4.75 s of the hold, 285 frames, were left; 480 also covers a late step that might switch the
    // layer again. From here on only the physics world is read, as root and health may be gone.
    engine.runFrames(480);  // well past the end the hold would have had
    EXPECT_FALSE(physics.getIgnoreLayerCollision(player1, player1));
}

INSTANTIATE_TEST_SUITE_P(Revival, RevivalCutShort,
                         ::testing::Values(CutCase{"BySceneLoad", CutShort::SceneLoad},
                                           CutCase{"ByTheFightersDestruction", CutShort::Destroyed},
                                           CutCase{"ByTheFighterSwitchedOff", CutShort::Deactivated}),
                         testing_support::CaseName{});

}  // namespace
