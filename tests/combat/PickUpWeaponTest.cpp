// The weapon holder on a hand: taking a weapon by touch, what it refuses to take, the grip
// marker, the release after a drop and the push that keeps a holder away from fists.
#include "tests/combat/WeaponFixture.h"
#include "tests/support/CaseName.h"

using namespace engine;
using combat_test::Holder;
using combat_test::Kind;
using combat_test::WeaponFixture;
using combat_test::WeaponWorld;

namespace {

// The weapon lies across the hand's right edge, so the two touch at the first physics step.
constexpr Vec2 kOnTheHand{0.3f, 0.0f};

TEST_F(WeaponFixture, TouchTakesAFreeWeaponAndShowsTheGripMarker) {
    engine.beginConstruction();
    Holder h = holder("Player", "Player", layers::Player1, {0.0f, 0.0f}, true);
    h.pickUp->pointWeapon->transform().setLocalPosition({0.0f, -0.3f, 0.0f});
    StickWeaponScript* stick = weapon(Kind::Stick, kOnTheHand);
    engine.endConstruction();
    engine.runFrames(3);
    EXPECT_TRUE(h.pickUp->picked);
    EXPECT_EQ(h.pickUp->stickWeapon.get(), stick);
    EXPECT_TRUE(stick->used);
    EXPECT_TRUE(stick->ofPlayer);
    EXPECT_EQ(stick->holder(), h.pickUp);
    EXPECT_EQ(stick->holderPart(), h.arm);
    EXPECT_EQ(stick->gameObject().parent(), &h.arm->gameObject());
    EXPECT_FLOAT_EQ(stick->transform().localRotation(), -90.0f);

    GameObject* marker = h.pickUp->triggerFixWeapon.get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->parent(), &h.arm->gameObject());
    EXPECT_TRUE(marker->compareTag(tags::ARM));
    EXPECT_TRUE(marker->activeSelf());
    runSeconds(0.6);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_TRUE(h.pickUp->picked);  // still holding
}

TEST_F(WeaponFixture, GripMarkerWaitsHiddenAtTheGripPoint) {
    engine.beginConstruction();
    Holder h = holder("Player", "Player", layers::Player1, {0.0f, 0.0f});
    h.pickUp->pointWeapon->transform().setLocalPosition({0.0f, -0.3f, 0.0f});
    engine.endConstruction();
    engine.runFrames(1);
    GameObject* marker = h.pickUp->triggerFixWeapon.get();
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(marker->transform().position().xy(), h.pickUp->pointWeapon->transform().position().xy());
}

TEST_F(WeaponFixture, OpponentsHeldWeaponIsNotTaken) {
    engine.beginConstruction();
    Holder player = holder("Player", "Player", layers::Player1, {0.0f, 0.0f});
    Holder enemy = holder("Enemy", "Enemy", layers::Enemy1, {6.0f, 0.0f});
    StickWeaponScript* stick = weapon(Kind::Stick, {6.0f, 5.0f});
    engine.endConstruction();
    engine.runFrames(1);
    take(*stick, enemy);
    stick->fixedJoint2D->setEnabled(false);
    stick->body()->setPosition(kOnTheHand);
    engine.runFrames(3);
    EXPECT_FALSE(player.pickUp->picked);
    EXPECT_EQ(stick->holder(), enemy.pickUp);
    EXPECT_EQ(stick->gameObject().parent(), &enemy.arm->gameObject());
}

TEST_F(WeaponFixture, DeadFighterTakesNothing) {
    engine.beginConstruction();
    Holder h = holder("Player", "Player", layers::Player1, {0.0f, 0.0f});
    StickWeaponScript* stick = weapon(Kind::Stick, {0.0f, 5.0f});
    engine.endConstruction();
    engine.runFrames(1);
    h.health->deathed = true;
    stick->body()->setPosition(kOnTheHand);
    engine.runFrames(3);
    EXPECT_FALSE(h.pickUp->picked);
    EXPECT_FALSE(stick->used);
}

TEST_F(WeaponFixture, NunchakuTakenByItsLoosePieceSetsUpTheMainPiece) {
    engine.beginConstruction();
    Holder h = holder("Player", "Player", layers::Player1, {0.0f, 0.0f});
    StickWeaponScript* main = weapon(Kind::Nunchaku, kOnTheHand + Vec2{0.0f, 1.0f});
    engine.endConstruction();
    StickWeaponScript* loose = main->stickChil.get();
    ASSERT_EQ(loose->gameObject().name(), "NunchakuChain");
    engine.runFrames(3);
    EXPECT_TRUE(h.pickUp->picked);
    EXPECT_TRUE(main->used);
    EXPECT_TRUE(loose->used);
    EXPECT_EQ(main->gameObject().parent(), &h.arm->gameObject());
    EXPECT_TRUE(main->fixedJoint2D->enabled());
    // The holder remembers the piece in its hand, so a later drop finds it.
    EXPECT_EQ(h.pickUp->stickWeapon.get(), main);
    runSeconds(2.5);
    EXPECT_TRUE(h.pickUp->picked);
    h.pickUp->_freeWeapon();
    EXPECT_FALSE(main->used);
    EXPECT_FALSE(loose->used);
}

enum class Drop { Death, BrokenWeld, Released };

struct DropCase {
    const char* name;
    Drop drop;
};

class Drops : public ::testing::TestWithParam<DropCase>, public WeaponWorld {};

// However the weapon leaves the hand, the holder is busy for 2 s of real time after it.
TEST_P(Drops, HolderIsFreeTwoSecondsAfterTheWeaponLeaves) {
    const DropCase& c = GetParam();
    engine.beginConstruction();
    Holder h = holder("Player", "Player", layers::Player1, {0.0f, 0.0f});
    StickWeaponScript* stick = weapon(Kind::Stick, kOnTheHand);
    engine.endConstruction();
    engine.runFrames(3);
    ASSERT_TRUE(h.pickUp->picked);
    switch (c.drop) {
        case Drop::Death: h.health->changeHealth(h.health->health); break;
        case Drop::BrokenWeld:
            stick->fixedJoint2D->setBreakForce(0.001f);
            stick->body()->addForce({50.0f, 0.0f}, ForceMode::Impulse);
            break;
        case Drop::Released: stick->gameObject().setParent(nullptr); break;
    }
    // The death lets go of the parts a few frames after the killing blow.
    engine.runFrames(8);
    EXPECT_EQ(stick->gameObject().parent(), nullptr);
    EXPECT_EQ(stick->used, c.drop == Drop::Released);
    EXPECT_TRUE(h.pickUp->picked);
    EXPECT_TRUE(h.pickUp->releasePending());
    stick->body()->setPosition({0.0f, -8.0f});  // out of reach, so the hand does not take it back
    engine.time().setTimeScale(0.05f);  // slow motion does not stretch the wait
    runSeconds(1.7);
    EXPECT_TRUE(h.pickUp->picked);
    runSeconds(0.4);
    EXPECT_FALSE(h.pickUp->picked);
    EXPECT_FALSE(h.pickUp->stickWeapon);
    EXPECT_FALSE(h.pickUp->releasePending());
}

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Causes, Drops,
                         ::testing::Values(DropCase{"Death", Drop::Death}, DropCase{"BrokenWeld", Drop::BrokenWeld},
                                           DropCase{"Released", Drop::Released}),
                         testing_support::CaseName{});

TEST_F(WeaponFixture, HandTakesNoOtherWeaponForTwoSecondsAfterADrop) {
    engine.beginConstruction();
    Holder h = holder("Player", "Player", layers::Player1, {0.0f, 0.0f});
    StickWeaponScript* first = weapon(Kind::Stick, kOnTheHand);
    StickWeaponScript* second = weapon(Kind::Dagger, {0.0f, 8.0f});
    engine.endConstruction();
    engine.runFrames(3);
    h.pickUp->_freeWeapon();
    first->body()->setPosition({0.0f, -8.0f});
    second->body()->setPosition(kOnTheHand);
    runSeconds(1.8);
    EXPECT_FALSE(second->used);
    runSeconds(0.4);
    // The second weapon still lies on the hand, so the next step takes it.
    EXPECT_TRUE(second->used);
    EXPECT_EQ(h.pickUp->stickWeapon.get(), second);
}

struct PushCase {
    const char* name;
    bool holding;
    bool pushed;
};

class HolderPushes : public ::testing::TestWithParam<PushCase>, public WeaponWorld {};

// An opponent's fist overlapping a hand that holds a weapon pushes the whole fighter away.
TEST_P(HolderPushes, OpponentsFistPushesAFighterHoldingAWeapon) {
    const PushCase& c = GetParam();
    engine.beginConstruction();
    Holder h = holder("Player", "Player", layers::Player1, {0.0f, 0.0f});
    StickWeaponScript* stick = weapon(Kind::Stick, {0.0f, 8.0f});
    GameObject* fist = taggedBox(tags::EnemyAttack, {0.3f, 0.0f});
    fist->getComponent<BoxCollider2D>()->setTrigger(true);
    fist->setActive(false);
    engine.endConstruction();
    engine.runFrames(1);
    EXPECT_TRUE(h.arm->fixWeapon);
    if (c.holding) take(*stick, h);
    fist->setActive(true);
    engine.runFrames(3);
    EXPECT_EQ(h.root->getComponent<MovementScript>()->launchLocked(), c.pushed);
}

void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Holding, HolderPushes,
                         ::testing::Values(PushCase{"WithWeapon", true, true}, PushCase{"EmptyHand", false, false}),
                         testing_support::CaseName{});

}  // namespace
