// A melee weapon on its own: how it sits in a hand, what taking and dropping it changes, the
// block window, the swings and the reactions to what it touches.
#include <cmath>

#include "engine/render/SpriteRenderer.h"

#include "tests/combat/WeaponFixture.h"
#include "tests/support/CaseName.h"

using namespace engine;
using combat_test::Holder;
using combat_test::Kind;
using combat_test::WeaponFixture;
using combat_test::WeaponWorld;

namespace {

// A row gives the pose expected right after the take, for one kind of weapon in one hand.
struct GripCase {
    const char* name;
    Kind kind;
    bool isLeft;
    float angle;  // local, degrees
    Vec2 scale;   // local, under an unscaled hand
};

// TestWithParam already derives from testing::Test, so the world's helpers come in through
// WeaponWorld; WeaponFixture would bring a second Test base.
class Grips : public ::testing::TestWithParam<GripCase>, public WeaponWorld {};

TEST_P(Grips, TakenWeaponTurnsToItsGripAndWeldsToTheHand) {
    const GripCase& c = GetParam();
    engine.beginConstruction();
    Holder h = holder("Player", "Player", layers::Player1, {0.0f, 0.0f}, c.isLeft);
    // With the hand at scale 1 the weapon's local scale equals the table's; under a scaled hand a
    // baton's local scale would differ, as the next test shows.
    h.arm->gameObject().transform().setLocalScale({1.0f, 1.0f});
    StickWeaponScript* stick = weapon(c.kind, {3.0f, 0.0f}, 30.0f);
    engine.endConstruction();
    engine.runFrames(1);
    // No frame runs between the take and the checks, so parent, pose and weld must all be in place
    // when take returns.
    take(*stick, h);
    const Transform& t = stick->transform();
    EXPECT_EQ(stick->gameObject().parent(), &h.arm->gameObject());
    EXPECT_FLOAT_EQ(t.localRotation(), c.angle);
    EXPECT_EQ(t.localScale(), c.scale);
    // The two world positions are compared in x and y; depth is left out of the check.
    EXPECT_EQ(t.position().xy(), h.pickUp->pointWeapon->transform().position().xy());
    ASSERT_TRUE(stick->fixedJoint2D);
    EXPECT_TRUE(stick->fixedJoint2D->enabled());
    EXPECT_EQ(stick->fixedJoint2D->connectedBody(), h.arm->rg2d.get());
    EXPECT_TRUE(stick->used);
    EXPECT_TRUE(stick->ofPlayer);
}

// GoogleTest finds this overload by the argument's type and prints the row's name in messages;
// without it a failing case would show the struct's raw bytes. It has to stay in the same
// namespace as the struct.
void PrintTo(const GripCase& c, std::ostream* os) { *os << c.name; }
// The hand matters in a different way for each kind: a dagger changes its angle (0 or 180), a
// baton keeps 180 but flips its y scale, and a stick keeps the same pose in both hands.
INSTANTIATE_TEST_SUITE_P(
    Table, Grips,
    ::testing::Values(GripCase{"DaggerLeft", Kind::Dagger, true, 0.0f, {1.0f, 1.0f}},
                      GripCase{"DaggerRight", Kind::Dagger, false, 180.0f, {1.0f, 1.0f}},
                      GripCase{"BatonLeft", Kind::Baton, true, 180.0f, {-1.0f, -1.0f}},
                      GripCase{"BatonRight", Kind::Baton, false, 180.0f, {-1.0f, 1.0f}},
                      GripCase{"StickLeft", Kind::Stick, true, -90.0f, {1.0f, 1.0f}},
                      GripCase{"StickRight", Kind::Stick, false, -90.0f, {1.0f, 1.0f}},
                      GripCase{"AxeRight", Kind::Axe, false, -90.0f, {1.0f, 1.0f}}),
    testing_support::CaseName{});

// The fighters' arm parts are scaled: a baton keeps its size in the world and takes the
// grip's signs.
TEST_F(WeaponFixture, BatonUnderAScaledHandKeepsItsWorldSize) {
    engine.beginConstruction();
    Holder h = holder("Player", "Player", layers::Player1, {0.0f, 0.0f}, true);
    // To come out at -1 in the world, with no other scale above the hand, the baton needs a local
    // scale of -1 / 0.2 = -5 in x and -1 / 0.5 = -2 in y. Both signs are negative because this is
    // the left hand.
    h.arm->gameObject().transform().setLocalScale({0.2f, 0.5f});
    StickWeaponScript* baton = weapon(Kind::Baton, {3.0f, 0.0f});
    engine.endConstruction();
    engine.runFrames(1);
    take(*baton, h);
    Vec2 world = baton->transform().lossyScale();
    EXPECT_FLOAT_EQ(world.x, -1.0f);
    EXPECT_FLOAT_EQ(world.y, -1.0f);
}

TEST_F(WeaponFixture, DropRestoresTheLayerCollisionsAndFreesTheWeapon) {
    engine.beginConstruction();
    Holder h = holder("Player", "Player", layers::Player1, {0.0f, 0.0f});
    StickWeaponScript* stick = weapon(Kind::Stick, {3.0f, 0.0f});
    engine.endConstruction();
    engine.runFrames(1);
    take(*stick, h);
    EXPECT_EQ(stick->gameObject().layer(), engine.layers().nameToLayer(layers::WeaponPlayer));
    // Collisions are switched off between whole layers, so this affects whatever else lies on the
    // two layers, not just this stick and this holder.
    EXPECT_TRUE(ignored(layers::Player1, layers::WeaponPlayer));
    EXPECT_TRUE(ignored(layers::WeaponPlayer, layers::LIMIT));
    EXPECT_EQ(stick->holderLayer(), layers::Player1);

    // The checks follow without a frame, so the drop has to undo the take within the call itself.
    stick->resetStick();
    EXPECT_FALSE(ignored(layers::Player1, layers::WeaponPlayer));
    EXPECT_FALSE(ignored(layers::WeaponPlayer, layers::LIMIT));
    EXPECT_FALSE(stick->used);
    EXPECT_EQ(stick->gameObject().layer(), 0);
    EXPECT_EQ(stick->gameObject().parent(), nullptr);
    // An ordinary drop keeps the joint, switched off and connected to nothing, ready for the next
    // take. A broken weld is different: there the joint is replaced.
    EXPECT_FALSE(stick->fixedJoint2D->enabled());
    EXPECT_EQ(stick->fixedJoint2D->connectedBody(), nullptr);
    EXPECT_EQ(stick->holder(), nullptr);
    EXPECT_EQ(stick->holderPart(), nullptr);
    EXPECT_TRUE(stick->holderLayer().empty());
}

// The weapons of one side share their weapon layer, and holders on one body layer share the
// holder's pair too: dropping one weapon leaves another, still held, passing through its own
// holder and the arena's limits until it is dropped in turn.
struct SharedPairsCase {
    const char* name;
    // Body layer of the holder that drops first; the other holder keeps its weapon until the end
    // of the test.
    std::string_view firstLayer;
    std::string_view secondLayer;
};

void PrintTo(const SharedPairsCase& c, std::ostream* out) { *out << c.name; }

class SharedPairs : public ::testing::TestWithParam<SharedPairsCase>, public WeaponWorld {};

// The ignored pairs have to behave as if counted. On one body layer, Enemy1 with WeaponEnemy is
// held twice: the first drop leaves one hold and the pair stays ignored, the second leaves none
// and it collides again. On two body layers the holders' pairs are separate, but the pair of
// WeaponEnemy with LIMIT is still held twice. A plain on/off switch would fail after the first
// drop.
TEST_P(SharedPairs, DroppingOneWeaponLeavesTheOtherHoldersPairsApart) {
    const SharedPairsCase& c = GetParam();
    engine.beginConstruction();
    Holder first = holder("EnemyA", "Enemy", c.firstLayer, {-6.0f, 0.0f});
    Holder second = holder("EnemyB", "Enemy", c.secondLayer, {6.0f, 0.0f});
    StickWeaponScript* dropped = weapon(Kind::Stick, {-3.0f, 5.0f});
    StickWeaponScript* kept = weapon(Kind::Stick, {3.0f, 5.0f});
    engine.endConstruction();
    engine.runFrames(1);
    take(*dropped, first);
    take(*kept, second);
    dropped->resetStick();
    EXPECT_TRUE(ignored(c.secondLayer, layers::WeaponEnemy)) << "the kept weapon passes through its holder";
    EXPECT_TRUE(ignored(layers::WeaponEnemy, layers::LIMIT)) << "and through the arena's limits";
    // Not asked when both holders share a body layer: the first holder's pair is then also the
    // second's, and was just expected to stay ignored.
    if (c.firstLayer != c.secondLayer) {
        EXPECT_FALSE(ignored(c.firstLayer, layers::WeaponEnemy)) << "the dropped weapon's holder collides with it again";
    }
    kept->resetStick();
    EXPECT_FALSE(ignored(c.secondLayer, layers::WeaponEnemy));
    EXPECT_FALSE(ignored(layers::WeaponEnemy, layers::LIMIT));
}

INSTANTIATE_TEST_SUITE_P(Holders, SharedPairs,
                         ::testing::Values(SharedPairsCase{"OnOneBodyLayer", layers::Enemy1, layers::Enemy1},
                                           SharedPairsCase{"OnTwoBodyLayers", layers::Enemy1, layers::Enemy2}),
                         testing_support::CaseName{});

// A weapon that goes while held (its scene unloaded with it) gives its pairs back, and so
// does a nunchaku's loose piece when the nunchaku is dropped.
TEST_F(WeaponFixture, EveryHeldPairIsGivenBack) {
    engine.beginConstruction();
    Holder h = holder("Player", "Player", layers::Player1, {0.0f, 0.0f});
    StickWeaponScript* stick = weapon(Kind::Stick, {3.0f, 0.0f});
    StickWeaponScript* nunchaku = weapon(Kind::Nunchaku, {-3.0f, 0.0f});
    engine.endConstruction();
    engine.runFrames(1);
    // Both weapons are given to the same holder directly, so the nunchaku and the stick hold the
    // same layer pairs at once.
    take(*nunchaku, h);
    take(*stick, h);
    nunchaku->resetStick();
    // Catches one release too many: if the nunchaku's two pieces gave back more than they took,
    // the stick's pair would be lost here. One release too few would show in the last two checks
    // instead.
    EXPECT_TRUE(ignored(layers::Player1, layers::WeaponPlayer)) << "the stick is still held";
    // The stick is destroyed without resetStick, so its pairs have to be given back as part of its
    // own end.
    engine.destroy(&stick->gameObject());
    engine.runFrames(1);
    EXPECT_FALSE(ignored(layers::Player1, layers::WeaponPlayer));
    EXPECT_FALSE(ignored(layers::WeaponPlayer, layers::LIMIT));
}

// The grip point sits right of the hand's centre, so the weapon is thrown to the right.
TEST_F(WeaponFixture, DropThrowsTheWeaponAwayFromTheHand) {
    engine.beginConstruction();
    Holder h = holder("Player", "Player", layers::Player1, {0.0f, 0.0f});
    // Moves the grip point one unit to the right of the hand, so the direction from the hand's
    // centre to the grip is +x, the sign the velocity is checked for.
    h.pickUp->pointWeapon->transform().setLocalPosition({1.0f, 0.0f, 0.0f});
    StickWeaponScript* stick = weapon(Kind::Stick, {3.0f, 0.0f});
    engine.endConstruction();
    engine.runFrames(1);
    take(*stick, h);
    engine.runFrames(1);
    stick->resetStick();
    engine.runFrames(2);
    EXPECT_GT(stick->body()->velocity().x, 1.0f);
}

struct BladeCase {
    const char* name;
    const char* side;
    std::string_view layer;
    // Layer the blade has to be on while held; it depends on the holder's side, not on the exact
    // body layer.
    std::string_view heldLayer;
};

class AxeBlades : public ::testing::TestWithParam<BladeCase>, public WeaponWorld {};

TEST_P(AxeBlades, BladeIsSpikesWhileHeldAndHarmlessOnTheAxeLayerAfter) {
    const BladeCase& c = GetParam();
    engine.beginConstruction();
    Holder h = holder("Fighter", c.side, c.layer, {0.0f, 0.0f});
    StickWeaponScript* axe = weapon(Kind::Axe, {3.0f, 0.0f});
    engine.endConstruction();
    engine.runFrames(1);
    GameObject* blade = axe->axeBlade();
    ASSERT_NE(blade, nullptr);
    // Checked before the take, so that the SPIKES tag found afterwards can only come from being
    // held.
    EXPECT_TRUE(blade->compareTag(tags::Untagged));
    take(*axe, h);
    EXPECT_TRUE(blade->compareTag(tags::SPIKES));
    EXPECT_EQ(blade->layer(), engine.layers().nameToLayer(c.heldLayer));
    // The held blade passes through its own side's bodies.
    EXPECT_TRUE(ignored(c.heldLayer, c.layer));
    axe->resetStick();
    EXPECT_TRUE(blade->compareTag(tags::Untagged));
    // The blade goes to its own Axe layer after the drop, unlike a dropped stick's main object,
    // which goes to layer 0.
    EXPECT_EQ(blade->layer(), engine.layers().nameToLayer(layers::Axe));
}

void PrintTo(const BladeCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Sides, AxeBlades,
                         ::testing::Values(BladeCase{"Player", "Player", layers::Player1, layers::SAWofPLAYER},
                                           BladeCase{"Enemy", "Enemy", layers::Enemy2, layers::AXEofE}),
                         testing_support::CaseName{});

TEST_F(WeaponFixture, NunchakuLoosePieceFollowsTheMainPiece) {
    engine.beginConstruction();
    Holder h = holder("Player", "Player", layers::Player1, {0.0f, 0.0f});
    StickWeaponScript* main = weapon(Kind::Nunchaku, {3.0f, 0.0f});
    engine.endConstruction();
    engine.runFrames(1);
    StickWeaponScript* loose = main->stickChil.get();
    take(*main, h);
    engine.runFrames(1);
    // Only the main piece was handed over; the loose one is expected to count as held, by the same
    // holder, once a frame has passed.
    EXPECT_TRUE(loose->used);
    EXPECT_EQ(loose->holder(), h.pickUp);
    // The loose piece stays on its hinge, not in the hand.
    EXPECT_EQ(loose->gameObject().parent(), nullptr);
    main->resetStick();
    EXPECT_FALSE(loose->used);
    engine.runFrames(1);
    // Asked again a frame later, so an update that follows the main piece cannot mark the loose
    // one as used again after the drop.
    EXPECT_FALSE(loose->used);
}

// A weapon that scores every 0.2 s stays blocked from its first hit until 0.25 s pass
// without one; it scores again at most 0.5 s after its last hit.
TEST_F(WeaponFixture, BlockWindowSlidesWithEveryHit) {
    engine.beginConstruction();
    StickWeaponScript* stick = weapon(Kind::Stick, {0.0f, 0.0f});
    engine.endConstruction();
    engine.runFrames(1);
    // Twelve frames of 1/60 s put the hits 0.2 s apart, at 0, 0.2, 0.4 and 0.6 s. A window counted
    // from the first hit alone would open at 0.25 s, during the second round, and the check inside
    // the loop would fail there.
    for (int hit = 0; hit < 4; ++hit) {
        stick->resetBlockDame();
        for (int frame = 0; frame < 12; ++frame) {
            EXPECT_TRUE(stick->blockdame) << "hit " << hit << " frame " << frame;
            engine.runFrames(1);
        }
    }
    // The last hit came 0.2 s ago.
    for (int frame = 0; frame < 3; ++frame) {
        // These frames look at about 0.2, 0.217 and 0.233 s after the last hit, all still inside
        // the 0.25 s.
        EXPECT_TRUE(stick->blockdame);
        engine.runFrames(1);
    }
    // Ends about 0.55 s after the last hit, past the 0.5 s by which the weapon must be able to
    // score again.
    runSeconds(0.3);
    EXPECT_FALSE(stick->blockdame);
}

TEST_F(WeaponFixture, SwingPushesAtThePointAndLocksForOneSecond) {
    engine.beginConstruction();
    StickWeaponScript* stick = weapon(Kind::Stick, {0.0f, 0.0f});
    engine.endConstruction();
    engine.runFrames(1);
    // The push points up and acts 0.3 to the right of the weapon's centre, so one call gives both
    // a rise and a spin; a push through the centre would leave the angular velocity at zero.
    stick->attack_Stick({0.0f, 1.0f}, {0.3f, 0.0f});
    engine.runFrames(1);
    EXPECT_TRUE(stick->attacked);
    EXPECT_GT(stick->body()->velocity().y, 0.0f);
    EXPECT_GT(std::abs(stick->body()->angularVelocity()), 0.0f);
    // With the frame above this stops near 0.92 s, still inside the lock of one second; the next
    // wait goes on to about 1.12 s, past it.
    runSeconds(0.9);
    EXPECT_TRUE(stick->attacked);
    runSeconds(0.2);
    EXPECT_FALSE(stick->attacked);
}

// Two held weapons of opposite sides that meet swing apart, and not again within a second.
TEST_F(WeaponFixture, WeaponsThatMeetSwingApart) {
    engine.beginConstruction();
    Holder player = holder("Player", "Player", layers::Player1, {-3.0f, 0.0f});
    Holder enemy = holder("Enemy", "Enemy", layers::Enemy1, {3.0f, 0.0f});
    StickWeaponScript* a = weapon(Kind::Stick, {-0.3f, 10.0f});
    StickWeaponScript* b = weapon(Kind::Stick, {0.3f, 10.0f});
    engine.endConstruction();
    engine.runFrames(1);
    take(*a, player);
    take(*b, enemy);
    // Free of the hands, still held, upright and just touching side by side.
    for (StickWeaponScript* s : {a, b}) {
        // Switching off the weld frees the body but leaves the weapon held. A drop through
        // resetStick would not do, as free weapons do not react to a touch.
        s->fixedJoint2D->setEnabled(false);
        s->body()->setRotation(0.0f);
    }
    a->body()->setPosition({-0.09f, 10.0f});
    b->body()->setPosition({0.09f, 10.0f});
    engine.runFrames(2);
    EXPECT_TRUE(a->attacked);
    EXPECT_TRUE(b->attacked);
    EXPECT_TRUE(a->counterSwingLocked());
    EXPECT_TRUE(b->counterSwingLocked());
    // The signs follow from the placing: a lies to the left of b, so swinging apart means negative
    // x for a and positive x for b.
    EXPECT_LT(a->body()->velocity().x, 0.0f);
    EXPECT_GT(b->body()->velocity().x, 0.0f);
    runSeconds(0.8);
    EXPECT_TRUE(a->counterSwingLocked());
    runSeconds(0.4);
    EXPECT_FALSE(a->counterSwingLocked());
}

TEST_F(WeaponFixture, FreeWeaponsIgnoreWhatTheyTouch) {
    engine.beginConstruction();
    // The centres are 0.1 apart, closer than the 0.18 at which two upright sticks just touch in
    // the test above, so it is being free, not distance, that keeps them from reacting.
    StickWeaponScript* a = weapon(Kind::Stick, {-0.05f, 0.0f});
    StickWeaponScript* b = weapon(Kind::Stick, {0.05f, 0.0f});
    engine.endConstruction();
    engine.runFrames(3);
    EXPECT_FALSE(a->attacked);
    EXPECT_FALSE(b->counterSwingLocked());
}

// A held weapon striking the floor nudges its holder off it, at most once a second.
TEST_F(WeaponFixture, FloorPushesTheHolderOnce) {
    engine.beginConstruction();
    Holder h = holder("Enemy", "Enemy", layers::Enemy1, {0.0f, 0.0f});
    StickWeaponScript* stick = weapon(Kind::Stick, {3.0f, 0.0f});
    GameObject* floor = taggedBox(tags::platform, {0.0f, -5.0f});
    // A height of 1 around y = -5 puts the floor's top at -4.5, just 0.1 below the height where
    // the weapon's centre is set later.
    floor->getComponent<BoxCollider2D>()->setSize({10.0f, 1.0f});
    engine.endConstruction();
    engine.runFrames(1);
    take(*stick, h);
    // With the weld on, the joint would pull the weapon back towards the hand at y = 0, away from
    // the floor.
    stick->fixedJoint2D->setEnabled(false);
    stick->body()->setPosition({0.0f, -4.4f});
    engine.runFrames(2);
    EXPECT_TRUE(stick->floorPushLocked());
    // The push shows on the MovementScript of the holder's root, while the lock that limits it to
    // once a second sits on the weapon.
    EXPECT_TRUE(h.root->getComponent<MovementScript>()->addForceFixAI);
    runSeconds(1.1);
    EXPECT_FALSE(stick->floorPushLocked());
}

TEST_F(WeaponFixture, BrokenWeldDropsTheWeaponAndGivesItAFreshJoint) {
    engine.beginConstruction();
    Holder h = holder("Player", "Player", layers::Player1, {0.0f, 0.0f});
    StickWeaponScript* stick = weapon(Kind::Stick, {3.0f, 0.0f});
    engine.endConstruction();
    engine.runFrames(1);
    take(*stick, h);
    // Kept for its address alone: the old joint may be gone after the break, so the pointer is
    // compared later and not followed.
    FixedJoint2D* weld = stick->fixedJoint2D.get();
    weld->setBreakForce(0.001f);
    stick->body()->addForce({500.0f, 0.0f}, ForceMode::Impulse);
    engine.runFrames(2);
    EXPECT_FALSE(stick->used);
    EXPECT_EQ(stick->gameObject().parent(), nullptr);
    ASSERT_TRUE(stick->fixedJoint2D);
    EXPECT_NE(stick->fixedJoint2D.get(), weld);
    EXPECT_FALSE(stick->fixedJoint2D->enabled());
    // The broken weld's limit was set to 0.001, so 3000 here shows that the new joint starts from
    // the normal settings instead of copying the old one's.
    EXPECT_FLOAT_EQ(stick->fixedJoint2D->breakForce(), 3000.0f);
    EXPECT_FLOAT_EQ(stick->fixedJoint2D->frequency(), 16.0f);
}

// Weapons are drawn behind the fighters; accent sprites ("BLOCKCOLOR") in the accent colour.
TEST_F(WeaponFixture, CreationPaintsTheSpritesBehindTheFighters) {
    engine.beginConstruction();
    StickWeaponScript* stick = weapon(Kind::Stick, {0.0f, 0.0f});
    stick->colorNormal = Color::rgba8(200, 140, 80);
    stick->colorBlock = Color::rgba8(120, 70, 40);
    auto* shaft = stick->gameObject().addComponent<SpriteRenderer>();
    GameObject* band = engine.createObject("band", &stick->gameObject());
    band->setTag(tags::BLOCKCOLOR);
    auto* accent = band->addComponent<SpriteRenderer>();
    // The sprites, the tag and both colours are in place before endConstruction, and no frame runs
    // before the checks, so the painting has to happen while construction ends.
    engine.endConstruction();
    // Two entries mean that the list takes in the weapon's own sprite as well as the one on its
    // child.
    EXPECT_EQ(stick->sprs.size(), 2u);
    EXPECT_EQ(shaft->color(), stick->colorNormal);
    EXPECT_EQ(shaft->sortingOrder(), -2);
    EXPECT_EQ(accent->color(), stick->colorBlock);
    EXPECT_EQ(accent->sortingOrder(), -1);
    EXPECT_FLOAT_EQ(stick->body()->inertia(), 0.1f);
    EXPECT_TRUE(stick->body()->continuousCollision());
    EXPECT_FLOAT_EQ(stick->pushPower(), BadLogic::powerOfStick);
}

struct RecoilCase {
    const char* name;
    bool strong;  // addFoce_Pistol, else addFoce_Pistol_01
};

class Recoils : public ::testing::TestWithParam<RecoilCase>, public WeaponWorld {};

// A firearm's kick pushes the weapon and the hand part (the strong kick twice as hard on
// the hand), never the holder fighter.
TEST_P(Recoils, KickPushesWeaponAndHandNotTheFighter) {
    const RecoilCase& c = GetParam();
    engine.beginConstruction();
    Holder h = holder("Player", "Player", layers::Player1, {0.0f, 0.0f});
    StickWeaponScript* pistol = weapon(Kind::Stick, {3.0f, 0.0f});
    engine.endConstruction();
    engine.runFrames(1);
    take(*pistol, h);
    pistol->fixedJoint2D->setEnabled(false);  // measure the two pushes apart
    if (c.strong) {
        pistol->addFoce_Pistol({-1.0f, 0.0f});
    } else {
        pistol->addFoce_Pistol_01({-1.0f, 0.0f});
    }
    // Exactly one step: the expected speeds below are force / mass × dt for a single step, and a
    // second one would change them.
    engine.runFrames(1);
    float dt = engine.time().fixedDeltaTime();
    // If ranger times power came to 60 with a mass of 1 and a step of 1/60 s, the strong kick
    // would give the hand 60 × 0.4 / 60 = 0.4 and the light one 0.2, both to the left like the
    // kick.
    float ratio = c.strong ? 0.4f : 0.2f;
    float handPush = BadLogic::ranger * h.arm->power * ratio;
    EXPECT_NEAR(h.arm->rg2d->velocity().x, -handPush / h.arm->rg2d->mass() * dt, 0.02f);
    // The weapon's own push has the same 0.7 in both cases; the strength of the kick changes the
    // hand's share alone.
    float weaponPush = BadLogic::powerOfStick * 0.7f;
    EXPECT_NEAR(pistol->body()->velocity().x, -weaponPush / pistol->body()->mass() * dt, 1.0f);
    EXPECT_FALSE(h.root->getComponent<MovementScript>()->launchLocked());
}

void PrintTo(const RecoilCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Kicks, Recoils,
                         ::testing::Values(RecoilCase{"Strong", true}, RecoilCase{"Light", false}),
                         testing_support::CaseName{});

}  // namespace
