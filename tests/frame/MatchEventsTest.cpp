/*
 * Checks how match events travel from the code that publishes them to the reactions subscribed to
 * them. Each engine has its own channel, and a subscription belongs to a component in that engine.
 * During a frame a published event waits in the channel until the contact step or update that
 * raised it is over; outside a frame, publish delivers before it returns. The tests publish from
 * small components or directly, and compare what the reactions recorded.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "frame/MatchEvents.h"
#include "tests/engine/TestEngine.h"

namespace {

// Publishes a death when its body lands, and notes whether a reaction came while it was
// still inside the contact call.
struct DiesOnLanding : engine::Component {
    bool inContact = false;
    void onCollisionEnter(const engine::Collision2D&) override {
        // True just while publish runs: a delivery made from inside publish would see true, a
        // later one sees false.
        inContact = true;
        MatchEvents::publish(engine(), match::FighterDied{gameObject().instanceId(), false, false, {}, {}});
        inContact = false;
    }
};

// Owner for a subscription; the name of its object is what the tests record.
struct Listener : engine::Component {};

struct MatchEventsFixture : ::testing::Test {
    testing_support::QuietLog quiet;
    engine::Engine engine;
    std::vector<std::string> heard;

    Listener* listener(const std::string& name) {
        return engine.createObject(name)->addComponent<Listener>();
    }
    // The name is read through the raw pointer at delivery, so the owner must still exist when its
    // reaction runs.
    void hearDeaths(Listener* who, Reaction order) {
        MatchEvents::of(engine)->subscribe<match::FighterDied>(
            *who, order, [this, who](const match::FighterDied&) { heard.push_back(who->gameObject().name()); });
    }
};

TEST_F(MatchEventsFixture, AnEventPublishedInAContactCallReachesItsSubscribersAfterTheStep) {
    engine::GameObject* floor = engine.createObject("floor");
    floor->addComponent<engine::Rigidbody2D>()->setBodyType(engine::BodyType::Static);
    floor->addComponent<engine::BoxCollider2D>()->setSize({10, 1});
    engine::GameObject* fighter = engine.createObject("fighter");
    fighter->transform().setPosition({0, 1.2f, 0});
    fighter->addComponent<engine::Rigidbody2D>();
    fighter->addComponent<engine::BoxCollider2D>();
    auto* dies = fighter->addComponent<DiesOnLanding>();
    std::vector<bool> insideContact;
    std::vector<std::uint64_t> frames;
    MatchEvents::of(engine)->subscribe<match::FighterDied>(
        *listener("roster"), Reaction::Roster, [&](const match::FighterDied& died) {
            insideContact.push_back(dies->inContact);
            frames.push_back(engine.time().frameCount());
            EXPECT_EQ(died.fighter, fighter->instanceId());
        });
    std::uint64_t landed = 0;
    // Stops at the first frame in which the death was heard. The limit of 60 frames turns a
    // landing that never comes into a failed size check below instead of an endless loop.
    for (int i = 0; i < 60 && landed == 0; ++i) {
        engine.frame();
        if (!insideContact.empty()) landed = engine.time().frameCount();
    }
    ASSERT_EQ(insideContact.size(), 1u) << "one landing, one delivery";
    EXPECT_FALSE(insideContact[0]);
    EXPECT_EQ(frames[0], landed) << "delivered in the frame of the contact";
}

// Reactions run in the channel's order, then in the order of subscription; events in the
// order they were published, one published by a reaction after the rest.
TEST_F(MatchEventsFixture, ReactionsFollowTheirOrderAndEventsTheirPublication) {
    Listener* camera = listener("camera");
    Listener* audio = listener("audio");
    Listener* roster = listener("roster");
    Listener* late = listener("second camera");
    hearDeaths(camera, Reaction::Camera);
    hearDeaths(audio, Reaction::Audio);
    hearDeaths(roster, Reaction::Roster);
    hearDeaths(late, Reaction::Camera);
    MatchEvents* channel = MatchEvents::of(engine);
    channel->subscribe<match::FightWon>(*roster, Reaction::Match, [&](const match::FightWon&) {
        heard.push_back("won");
        // The death is already queued behind the win at this point, so the coins line up after it.
        MatchEvents::publish(engine, match::CoinsEarned{30});
    });
    channel->subscribe<match::CoinsEarned>(*roster, Reaction::Wallet,
                                           [&](const match::CoinsEarned& c) { heard.push_back(std::to_string(c.amount)); });
    struct Publisher : engine::Component {
        void update() override {
            MatchEvents::publish(engine(), match::FightWon{});
            MatchEvents::publish(engine(), match::FighterDied{});
        }
    };
    engine.createObject("publisher")->addComponent<Publisher>();
    engine.frame();
    // The camera subscribed first yet is heard after audio and roster, because the Reaction value
    // decides; the two Camera listeners share a value and keep their order of subscription.
    EXPECT_EQ(heard, (std::vector<std::string>{"won", "audio", "roster", "camera", "second camera", "30"}));
}

TEST_F(MatchEventsFixture, AGoneSubscriberHearsNothingAndOutsideAFrameDeliveryIsAtOnce) {
    Listener* stays = listener("stays");
    Listener* goes = listener("goes");
    hearDeaths(stays, Reaction::Roster);
    hearDeaths(goes, Reaction::Roster);
    engine.destroy(&goes->gameObject());
    // Lets a frame pass after the destroy, so the publish below meets a subscriber that is already
    // gone.
    engine.frame();
    MatchEvents::publish(engine, match::FighterDied{});
    // No frame runs after the publish, so this entry was added during the call itself.
    EXPECT_EQ(heard, std::vector<std::string>{"stays"});
    EXPECT_EQ(MatchEvents::of(engine)->pending(), 0u);
}

TEST_F(MatchEventsFixture, EachSceneHasItsOwnChannel) {
    MatchEvents* first = MatchEvents::of(engine);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(MatchEvents::of(engine), first);
    engine::Engine other;
    MatchEvents* second = MatchEvents::of(other);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(&second->engine(), &other);
}

}  // namespace
