// A collider sits on the body nearest above it. Moved to another parent it joins the body now
// above it (or a static body of its own) before the next step, and the body it left can be
// destroyed without taking the collider's shape with it, even before a step has run.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"

using namespace engine;

namespace {

struct ColliderWorld {
    testing_support::QuietLog quiet;
    Engine engine;

    ColliderWorld() { engine.time().setFixedDeltaTime(1.0f / 60.0f); }

    GameObject* body(const std::string& name, Vec2 at) {
        GameObject* o = engine.createObject(name);
        o->transform().setPosition(Vec3(at));
        o->addComponent<Rigidbody2D>()->setBodyType(BodyType::Kinematic);
        o->addComponent<BoxCollider2D>()->setSize({0.2f, 0.2f});
        return o;
    }
    // A wide flat collider at `at`, under `parent` or at the root.
    Collider2D* guard(Vec2 at, GameObject* parent) {
        GameObject* o = engine.createObject("guard", parent);
        o->transform().setPosition(Vec3(at));
        auto* box = o->addComponent<BoxCollider2D>();
        box->setSize({4.0f, 0.5f});
        return box;
    }
    // Whether a box dropped just above `at` comes to rest on something there.
    bool landsOn(Vec2 at) {
        GameObject* o = engine.createObject("falling");
        o->transform().setPosition(Vec3(at + Vec2{0.0f, 1.0f}));
        o->addComponent<Rigidbody2D>();
        o->addComponent<BoxCollider2D>()->setSize({0.5f, 0.5f});
        engine.runFrames(90);
        bool landed = o->transform().position().y > at.y;
        engine.destroy(o);
        engine.frame();
        return landed;
    }
};

struct MoveCase {
    const char* name;
    bool startsOnBody;  // under the first body, else at the root on a static body
    bool endsOnBody;    // under the second body, else at the root
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class ColliderMoved : public ::testing::TestWithParam<MoveCase>, public ColliderWorld {};

TEST_P(ColliderMoved, JoinsTheBodyNowAboveItAndOutlivesTheOneItLeft) {
    const MoveCase& c = GetParam();
    GameObject* left = body("left", {0.0f, 0.0f});
    GameObject* right = body("right", {10.0f, 0.0f});
    Vec2 at{5.0f, 0.0f};
    Collider2D* box = guard(at, c.startsOnBody ? left : nullptr);
    Ref<Collider2D> ref(box);
    engine.frame();
    ASSERT_EQ(box->attachedRigidbody(), c.startsOnBody ? left->getComponent<Rigidbody2D>() : nullptr);

    box->gameObject().setParent(c.endsOnBody ? right : nullptr, true);
    engine.frame();
    Rigidbody2D* expected = c.endsOnBody ? right->getComponent<Rigidbody2D>() : nullptr;
    EXPECT_EQ(box->attachedRigidbody(), expected);

    engine.destroy(left);
    engine.frame();
    ASSERT_TRUE(ref);
    EXPECT_EQ(box->attachedRigidbody(), expected);
    EXPECT_TRUE(landsOn(at)) << "the collider is still where its object is";

    engine.destroy(&box->gameObject());
    engine.frame();
    EXPECT_FALSE(ref);
}

INSTANTIATE_TEST_SUITE_P(Parents, ColliderMoved,
                         ::testing::Values(MoveCase{"OutFromUnderItsBody", true, false},
                                           MoveCase{"FromOneBodyToAnother", true, true},
                                           MoveCase{"FromAStaticBodyUnderABody", false, true}),
                         testing_support::CaseName{});

// No step runs between the move and the body's end (the game is paused): the body lets go of
// the collider itself, which then stands on a static body of its own.
TEST(ColliderLeftBehind, KeepsItsShapeWhenItsOldBodyGoesBeforeAnyStep) {
    ColliderWorld world;
    Engine& engine = world.engine;
    GameObject* left = world.body("left", {0.0f, 0.0f});
    Vec2 at{5.0f, 0.0f};
    Collider2D* box = world.guard(at, left);
    engine.frame();
    engine.time().setTimeScale(0.0f);
    box->gameObject().setParent(nullptr, true);
    engine.destroy(left);
    engine.frame();
    engine.time().setTimeScale(1.0f);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_NE(box->fixture(), nullptr);
    EXPECT_TRUE(world.landsOn(at));
    engine.destroy(&box->gameObject());
    engine.frame();
}

}  // namespace
