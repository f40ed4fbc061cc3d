// BodyScript: a body run into by an object of its tag is pushed along the line from the first
// contact point to that object; other tags and contacts without points do nothing.
#include <gtest/gtest.h>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/BodyScript.h"
#include "tests/combat/CombatFixture.h"
#include "tests/support/CaseName.h"

using namespace engine;
using combat_test::CombatWorld;

namespace {

struct Touch {
    const char* name;
    const char* otherTag;
    int contactCount;
    bool pushed;
};

class BodyPush : public ::testing::TestWithParam<Touch> {};

TEST_P(BodyPush, OnlyItsTagWithAContactPointPushes) {
    const Touch& c = GetParam();
    CombatWorld w;
    w.engine.beginConstruction();
    GameObject* body = w.engine.createObject("Body");
    auto* rigid = body->addComponent<Rigidbody2D>();
    auto* script = body->addComponent<BodyScript>();
    script->nameTag = "platform";
    script->power = 50.0f;
    GameObject* other = w.taggedBox(c.otherTag, {3.0f, 4.0f});
    w.engine.endConstruction();
    w.engine.frame();

    Collision2D hit;
    hit.gameObject = other;
    hit.contactCount = c.contactCount;
    hit.contacts[0].point = {0.0f, 0.0f};
    script->onCollisionEnter(hit);
    w.engine.frame();
    Vec2 v = rigid->velocity();
    if (!c.pushed) {
        EXPECT_LT(v.length(), 1e-5f);
        return;
    }
    ASSERT_GT(v.length(), 1e-3f);
    // From the contact point (the origin) towards the object at (3, 4).
    EXPECT_NEAR(v.normalized().x, 0.6f, 1e-3f);
    EXPECT_NEAR(v.normalized().y, 0.8f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Touches, BodyPush,
                         ::testing::Values(Touch{"ItsTag", "platform", 1, true},
                                           Touch{"ItsTagTwoPoints", "platform", 2, true},
                                           Touch{"AnotherTag", "SPIKES", 1, false},
                                           Touch{"NoContactPoint", "platform", 0, false}),
                         testing_support::CaseName{});

// The push is the normalised direction times power times the ratio: twice the ratio, twice
// the speed gained in one step.
TEST(BodyScriptForce, ScalesWithPowerAndRatioNotDistance) {
    CombatWorld w;
    w.engine.beginConstruction();
    auto* a = w.engine.createObject("A")->addComponent<Rigidbody2D>();
    auto* b = w.engine.createObject("B")->addComponent<Rigidbody2D>();
    auto* pushA = a->gameObject().addComponent<BodyScript>();
    auto* pushB = b->gameObject().addComponent<BodyScript>();
    pushA->power = pushB->power = 30.0f;
    w.engine.endConstruction();
    w.engine.frame();
    pushA->add_Force({10.0f, 0.0f}, 1.0f);
    pushB->add_Force({0.5f, 0.0f}, 2.0f);
    w.engine.frame();
    EXPECT_NEAR(b->velocity().x, 2.0f * a->velocity().x, 1e-4f);
    EXPECT_GT(a->velocity().x, 0.0f);
}

}  // namespace
