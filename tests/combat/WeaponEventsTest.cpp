// A weapon taken by touch and dropped again is told on the match channel, naming the weapon
// and the holder's fighter.
#include <vector>

#include "frame/MatchEvents.h"
#include "tests/combat/WeaponFixture.h"

using namespace engine;
using combat_test::Holder;
using combat_test::Kind;
using combat_test::WeaponFixture;

namespace {

// An empty component that serves only as the subscriber handed to the channel, since subscribe
// takes a component along with each handler.
struct Listener : Component {};

TEST_F(WeaponFixture, TakingAndDroppingAWeaponAreTold) {
    engine.beginConstruction();
    Holder h = holder("Player", "Player", layers::Player1, {0.0f, 0.0f}, true);
    // The stick lies 0.3 to the right of the arm's centre, so running frames is enough to make the
    // touch happen; nothing here welds it by hand.
    StickWeaponScript* stick = weapon(Kind::Stick, {0.3f, 0.0f});
    engine.endConstruction();
    std::vector<match::WeaponTaken> taken;
    std::vector<match::WeaponDropped> dropped;
    // Both subscriptions are in place before the first frame runs, so a take in any of the three
    // frames below is recorded.
    auto* listener = engine.createObject("Listener")->addComponent<Listener>();
    MatchEvents& channel = *MatchEvents::of(engine);
    channel.subscribe<match::WeaponTaken>(*listener, Reaction::Display,
                                          [&taken](const match::WeaponTaken& e) { taken.push_back(e); });
    channel.subscribe<match::WeaponDropped>(*listener, Reaction::Display,
                                            [&dropped](const match::WeaponDropped& e) { dropped.push_back(e); });
    engine.runFrames(3);
    ASSERT_TRUE(h.pickUp->picked);
    ASSERT_EQ(taken.size(), 1u) << "taken once, though the touch goes on";
    EXPECT_EQ(taken[0].weapon, stick->gameObject().instanceId());
    EXPECT_EQ(taken[0].fighter, h.root->instanceId());
    EXPECT_TRUE(dropped.empty());

    // No frame runs between the release and the check, so the dropped event has to reach the
    // handler within this call.
    h.pickUp->_freeWeapon();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].weapon, stick->gameObject().instanceId());
    EXPECT_EQ(dropped[0].fighter, h.root->instanceId());
    stick->resetStick();
    EXPECT_EQ(dropped.size(), 1u) << "a weapon no one holds is not dropped again";
}

}  // namespace
