/*
 * Builds small 2D scenes, runs them for a set number of frames and checks what physics did to the
 * bodies and which contact calls came out. Logging components are attached to the objects under
 * test; the engine calls them while frames run, and the test reads their records and the final
 * positions afterwards. Bodies, colliders, joints and listeners are therefore set up before the
 * frames that should show their effect. Expected values follow from simple geometry, with 60
 * frames counting as one second. Tests of layer holds, ignored pairs and the step rate make their
 * own engines, so their settings start fresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/TestEngine.h"

using namespace engine;

namespace {

// Logs every contact call it receives, with the other object's name.
struct ContactLog : Component {
    // One entry per call, in the order received, as kind and name joined by a colon, such as
    // "enter:floor" or "tstay:zone".
    std::vector<std::string> calls;
    // Copies of the enter arguments, so contact points and normals can be read after the frames
    // have run.
    std::vector<Collision2D> enters;
    void onCollisionEnter(const Collision2D& c) override {
        calls.push_back("enter:" + c.gameObject->name());
        enters.push_back(c);
    }
    void onCollisionStay(const Collision2D& c) override { calls.push_back("stay:" + c.gameObject->name()); }
    void onCollisionExit(const Collision2D& c) override { calls.push_back("exit:" + c.gameObject->name()); }
    void onTriggerEnter(Collider2D& o) override { calls.push_back("tenter:" + o.gameObject().name()); }
    void onTriggerStay(Collider2D& o) override { calls.push_back("tstay:" + o.gameObject().name()); }
    void onTriggerExit(Collider2D& o) override { calls.push_back("texit:" + o.gameObject().name()); }
    // Matches at the start of an entry only, so "enter:" does not count "tenter:zone". A bare kind
    // counts calls about any object; adding a name narrows it to entries that start with that
    // name.
    int count(const std::string& prefix) const {
        int n = 0;
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
};

// Each test gets a new fixture, so no bodies or settings pass from one test to the next. The quiet
// log is declared before the engine and so is still there while the engine is destroyed.
struct PhysicsFixture : ::testing::Test {
    testing_support::QuietLog quiet;
    Engine engine;

    // Static boxes get a Rigidbody2D too, which lets joints connect to them. The collider keeps
    // its default size; the tests' arithmetic takes that as 1 by 1, with edges 0.5 from the
    // centre. The engine holds the object, and the returned pointer is for setting it up further.
    GameObject* box(const std::string& name, Vec2 at, BodyType type = BodyType::Dynamic, bool trigger = false) {
        GameObject* o = engine.createObject(name);
        o->transform().setPosition(Vec3(at));
        auto* rb = o->addComponent<Rigidbody2D>();
        rb->setBodyType(type);
        auto* col = o->addComponent<BoxCollider2D>();
        col->setTrigger(trigger);
        return o;
    }
};

TEST_F(PhysicsFixture, CollisionEnterStayExitWithContactPoints) {
    GameObject* floor = box("floor", {0, 0}, BodyType::Static);
    floor->getComponent<BoxCollider2D>()->setSize({10, 1});
    // The box's bottom starts at 0.7 and the floor's top is at 0.5, so it falls 0.2 before
    // touching. That takes about 0.2 s, leaving most of the 60 frames for stay calls.
    GameObject* falling = box("falling", {0, 1.2f});
    auto* log = falling->addComponent<ContactLog>();
    auto* floorLog = floor->addComponent<ContactLog>();
    engine.runFrames(60);
    EXPECT_EQ(log->count("enter:floor"), 1);
    EXPECT_EQ(floorLog->count("enter:falling"), 1);
    EXPECT_GT(log->count("stay:floor"), 10);
    // Stops the test here when nothing was logged, since front() on an empty vector is undefined.
    ASSERT_FALSE(log->enters.empty());
    const Collision2D& hit = log->enters.front();
    ASSERT_GE(hit.contactCount, 1);
    EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.1f);  // on the floor's top face
    EXPECT_NEAR(hit.contacts[0].normal.y, -1.0f, 1e-3f);  // from the falling box towards the floor

    // Puts the box's bottom at 4.5, far above the floor, so the contact has to end without any
    // bounce or push.
    falling->getComponent<Rigidbody2D>()->setPosition({0, 5});
    engine.runFrames(2);
    EXPECT_EQ(log->count("exit:floor"), 1);
}

TEST_F(PhysicsFixture, TriggerEnterStayExitOnBothObjects) {
    GameObject* zone = box("zone", {0, 0}, BodyType::Static, true);
    GameObject* mover = box("mover", {-3, 0});
    auto* rb = mover->getComponent<Rigidbody2D>();
    rb->setGravityScale(0);
    // The boxes touch while the mover's x is between -1 and 1. From -3 at 6 units a second it
    // enters after about 0.33 s and leaves after about 0.67 s, well inside the 90 frames.
    rb->setVelocity({6, 0});
    auto* moverLog = mover->addComponent<ContactLog>();
    auto* zoneLog = zone->addComponent<ContactLog>();
    engine.runFrames(90);
    for (ContactLog* log : {moverLog, zoneLog}) {
        EXPECT_EQ(log->count("tenter:"), 1);
        EXPECT_GT(log->count("tstay:"), 0);
        EXPECT_EQ(log->count("texit:"), 1);
        EXPECT_EQ(log->count("enter:"), 0);  // a trigger never collides
    }
}

// A fast mover with a pass-through collider crosses a thin static wall and a resting body: both
// contacts begin and end with contact points, and nobody is pushed.
TEST_F(PhysicsFixture, APassThroughColliderReportsCollisionsButPushesNothing) {
    engine::PhysicsWorld::of(engine).setGravity({0, 0});
    GameObject* wall = box("wall", {0, 0}, BodyType::Static);
    wall->getComponent<BoxCollider2D>()->setSize({0.1f, 4});
    GameObject* resting = box("resting", {3, 0});
    GameObject* mover = box("mover", {-3, 0});
    auto* rb = mover->getComponent<Rigidbody2D>();
    // Wall and mover together are 0.4 wide, less than the 0.67 covered in a frame, so checking
    // only the positions at the end of each move could miss the wall.
    rb->setContinuousCollision(true);
    rb->setVelocity({40, 0});  // 0.67 a frame: more than the wall is thick
    auto* collider = mover->getComponent<BoxCollider2D>();
    collider->setSize({0.3f, 0.3f});
    collider->setPassThrough(true);
    auto* log = mover->addComponent<ContactLog>();
    auto* wallLog = wall->addComponent<ContactLog>();
    // About 0.3 s at 40 units a second is some 12 units, enough to go from -3 past both the wall
    // at 0 and the box at 3.
    engine.runFrames(20);
    EXPECT_EQ(log->count("enter:wall"), 1);
    EXPECT_EQ(log->count("exit:wall"), 1);
    EXPECT_EQ(wallLog->count("enter:mover"), 1);
    EXPECT_EQ(log->count("enter:resting"), 1);
    ASSERT_FALSE(log->enters.empty());
    EXPECT_GE(log->enters.front().contactCount, 1);
    // The wall is reached first, so the first enter is the wall's. The tolerance is half the wall
    // plus half the mover: 0.05 + 0.15 = 0.2.
    EXPECT_NEAR(log->enters.front().contacts[0].point.x, 0.0f, 0.2f) << "where the mover met the wall";
    EXPECT_NEAR(rb->velocity().x, 40.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-3f);
    // 3.5 is the right edge of the resting box, so the mover's centre has gone all the way
    // through.
    EXPECT_GT(mover->transform().position().x, 3.5f);
    EXPECT_NEAR(resting->getComponent<Rigidbody2D>()->velocity().length(), 0.0f, 1e-4f);
}

// A mover that reaches two boxes in one step and is switched off by the first box's call
// begins no contact with the second.
TEST_F(PhysicsFixture, AColliderSwitchedOffByAContactCallBeginsNoOtherContactOfTheStep) {
    struct SwitchOffOther : ContactLog {
        void onCollisionEnter(const Collision2D& c) override {
            // Logs before switching the other object off, so the call that does the switching is
            // counted as well.
            ContactLog::onCollisionEnter(c);
            c.gameObject->setActive(false);
        }
    };
    engine::PhysicsWorld::of(engine).setGravity({0, 0});
    GameObject* mover = box("mover", {-1, 0});
    mover->getComponent<Rigidbody2D>()->setVelocity({30, 0});
    mover->getComponent<BoxCollider2D>()->setPassThrough(true);
    std::vector<ContactLog*> logs;
    // Both targets have their left edge at x = 0.1 and lie within the mover's height of -0.5 to
    // 0.5, so its right edge reaches them in the same step.
    for (float y : {0.3f, -0.3f}) {
        GameObject* target = box("target", {0.2f, y}, BodyType::Static);
        target->getComponent<BoxCollider2D>()->setSize({0.2f, 0.5f});
        logs.push_back(target->addComponent<SwitchOffOther>());
    }
    engine.runFrames(5);
    EXPECT_FALSE(mover->activeSelf());
    // The sum is checked because either target may be called first; two would mean the second
    // contact still began after the mover was switched off.
    EXPECT_EQ(logs[0]->count("enter:") + logs[1]->count("enter:"), 1);
}

TEST_F(PhysicsFixture, LayerPairAndColliderPairIgnoring) {
    // The "none" case shows that the setup does collide; without it, the two ignoring cases could
    // pass for some other reason.
    struct Case {
        const char* name;
        bool ignoreLayers;
        bool ignorePair;
        bool collides;
    };
    for (const Case& c : {Case{"none", false, false, true}, Case{"layers", true, false, false},
                          Case{"pair", false, true, false}}) {
        // A new engine per case keeps one case's ignore settings and bodies out of the next.
        Engine e;
        auto make = [&](const char* name, Vec2 at, BodyType type, int layer) {
            GameObject* o = e.createObject(name);
            o->setLayer(layer);
            o->transform().setPosition(Vec3(at));
            o->addComponent<Rigidbody2D>()->setBodyType(type);
            o->addComponent<BoxCollider2D>()->setSize({4, 1});
            return o;
        };
        GameObject* floor = make("floor", {0, 0}, BodyType::Static, 8);
        GameObject* body = make("body", {0, 1.5f}, BodyType::Dynamic, 9);
        if (c.ignoreLayers) engine::PhysicsWorld::of(e).ignoreLayerCollision(8, 9);
        if (c.ignorePair) {
            engine::PhysicsWorld::of(e).ignoreCollision(*floor->getComponent<Collider2D>(), *body->getComponent<Collider2D>());
        }
        e.runFrames(60);
        // A body that lands rests near y = 1, half its height above the floor's top at 0.5. One
        // that passes through falls almost 5 units in the second, to about -3.4, so 0.5 separates
        // the two outcomes.
        float y = body->transform().position().y;
        EXPECT_EQ(y > 0.5f, c.collides) << c.name << " y=" << y;
    }
}

// Holds on a layer pair are counted: the pair collides again only when the last holder lets
// go, a release with no hold left does nothing, and the matrix underneath stays as it was set.
TEST(LayerHolds, ThePairCollidesAgainOnlyWhenTheLastHolderLetsGo) {
    Engine e;
    PhysicsWorld& physics = PhysicsWorld::of(e);
    physics.holdLayerIgnore(8, 9);
    // The layers are given the other way round on purpose: both orders count towards the same
    // pair, giving two holds.
    physics.holdLayerIgnore(9, 8);
    EXPECT_EQ(physics.layerIgnoreHolds(8, 9), 2);
    physics.releaseLayerIgnore(8, 9);
    EXPECT_TRUE(physics.getIgnoreLayerCollision(9, 8)) << "one holder is left";
    physics.releaseLayerIgnore(8, 9);
    EXPECT_FALSE(physics.getIgnoreLayerCollision(8, 9));
    // The count is already 0 and must stay there. If it went to -1, the hold that follows would
    // only bring it back to 0 and the pair would still collide.
    physics.releaseLayerIgnore(8, 9);
    EXPECT_EQ(physics.layerIgnoreHolds(8, 9), 0);
    physics.holdLayerIgnore(8, 9);
    EXPECT_TRUE(physics.getIgnoreLayerCollision(8, 9)) << "an extra release is not saved up";

    // From here the pair is ignored by the matrix itself, so taking and releasing a hold must not
    // clear that setting.
    physics.ignoreLayerCollision(10, 11);
    physics.holdLayerIgnore(10, 11);
    physics.releaseLayerIgnore(10, 11);
    EXPECT_TRUE(physics.getIgnoreLayerCollision(10, 11)) << "the matrix's own setting stays";
    physics.ignoreLayerCollision(12, 12);
    physics.ignoreLayerCollision(12, 12, false);
    EXPECT_FALSE(physics.getIgnoreLayerCollision(12, 12));
}

// A held pair keeps bodies apart as the matrix does.
TEST(LayerHolds, AHeldPairPassesThroughEachOther) {
    for (bool held : {false, true}) {
        Engine e;
        GameObject* floor = e.createObject("floor");
        floor->setLayer(8);
        // The floor has a collider and no Rigidbody2D, and the case without a hold still expects
        // it to carry the falling body.
        floor->addComponent<BoxCollider2D>()->setSize({4, 1});
        GameObject* body = e.createObject("body");
        body->setLayer(9);
        body->transform().setPosition(Vec3(0, 1.5f, 0));
        body->addComponent<Rigidbody2D>();
        body->addComponent<BoxCollider2D>();
        if (held) PhysicsWorld::of(e).holdLayerIgnore(8, 9);
        e.runFrames(60);
        EXPECT_EQ(body->transform().position().y > 0.5f, !held) << "held " << held;
    }
}

// A collider's ignored pairs go with it, whichever side of the pair it was on: made and
// destroyed again and again, they do not pile up, and the survivors collide with new colliders.
TEST(IgnoredPairs, AreForgottenWithTheirColliders) {
    Engine e;
    PhysicsWorld& physics = PhysicsWorld::of(e);
    auto collider = [&e](const char* name) {
        return e.createObject(name)->addComponent<BoxCollider2D>();
    };
    BoxCollider2D* kept = collider("kept");
    for (int round = 0; round < 50; ++round) {
        BoxCollider2D* a = collider("a");
        BoxCollider2D* b = collider("b");
        physics.ignoreCollision(*a, *b);
        // Swaps the order each round: even rounds pass a first, odd rounds pass kept first. That
        // covers removal of a destroyed collider from either side of a pair.
        physics.ignoreCollision(round % 2 ? *kept : *a, round % 2 ? *a : *kept);
        e.destroy(&a->gameObject());
        // The count is read only after a frame has run on the destroy request. Both pairs include
        // a, so it must be 0 while b and kept are still alive.
        e.frame();
        EXPECT_EQ(physics.ignoredPairCount(), 0u) << "round " << round;
        e.destroy(&b->gameObject());
        e.frame();
    }
    EXPECT_EQ(physics.ignoredPairCount(), 0u);
    BoxCollider2D* fresh = collider("fresh");
    EXPECT_FALSE(physics.isIgnored(*kept, *fresh));
}

TEST_F(PhysicsFixture, ForceActsOverOneStepImpulseAtOnce) {
    // Without gravity, the two calls below are the only source of speed.
    engine::PhysicsWorld::of(engine).setGravity({0, 0});
    GameObject* a = box("a", {0, 0});
    GameObject* b = box("b", {5, 0});
    auto* ra = a->getComponent<Rigidbody2D>();
    auto* rb = b->getComponent<Rigidbody2D>();
    ra->setMass(2);
    rb->setMass(2);
    ra->addForce({100, 0}, ForceMode::Force);
    rb->addForce({100, 0}, ForceMode::Impulse);
    EXPECT_FLOAT_EQ(rb->velocity().x, 50.0f);  // impulse / mass, before any step
    // The force has not changed the speed yet; it waits for the next physics step.
    EXPECT_FLOAT_EQ(ra->velocity().x, 0.0f);
    engine.time().setFixedDeltaTime(0.02f);
    engine.runFrames(3);  // at 60 fps, at least two steps: the force acts in the first only
    // 100 / 2 * 0.02 gives a speed of 1. Were the force kept for a second step, the result would
    // be 2.
    EXPECT_NEAR(ra->velocity().x, 100.0f / 2.0f * 0.02f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 50.0f, 1e-3f);
}

TEST_F(PhysicsFixture, JointBreaksWhenItsReactionPassesTheBreakForce) {
    GameObject* anchor = box("anchor", {0, 0}, BodyType::Static);
    GameObject* weight = box("weight", {0, -1});
    auto* joint = weight->addComponent<FixedJoint2D>();
    joint->setConnectedBody(anchor->getComponent<Rigidbody2D>());
    joint->setFrequency(0);
    // Well above the weight's pull of about 10 and far below the 5000 applied later, so only the
    // second load can break the joint.
    joint->setBreakForce(50);
    // Tells whether the joint still exists; the raw pointer must not be used once the joint has
    // been removed.
    Ref<FixedJoint2D> ref(joint);
    engine.runFrames(30);
    ASSERT_TRUE(ref);  // gravity alone (about 10 N) holds
    EXPECT_NEAR(weight->transform().position().y, -1.0f, 0.05f);
    weight->getComponent<Rigidbody2D>()->addForce({0, -5000});
    engine.runFrames(2);
    EXPECT_FALSE(ref) << "a broken joint is removed";
    engine.runFrames(30);
    // Free fall alone covers about 1.2 units in 30 frames, which takes the weight from -1 past
    // -1.5.
    EXPECT_LT(weight->transform().position().y, -1.5f);
}

TEST_F(PhysicsFixture, HingeLimitsHoldTheAngle) {
    GameObject* upper = box("upper", {0, 0}, BodyType::Static);
    GameObject* lower = box("lower", {1, 0});
    auto* hinge = lower->addComponent<HingeJoint2D>();
    // In the lower box's own space this is the middle of its left edge, at world (0.5, 0), where
    // it meets the upper box's right edge.
    hinge->setAnchor({-0.5f, 0});
    hinge->setConnectedBody(upper->getComponent<Rigidbody2D>());
    hinge->setUseLimits(true);
    // The lower box's centre is to the right of the hinge, so gravity turns it clockwise, towards
    // negative angles. It should therefore come to rest on the -30 limit and not on the upper one.
    hinge->setLimits(-30, 30);
    engine.runFrames(120);
    // The lower piece swings down under gravity and stops at the limit.
    EXPECT_NEAR(lower->transform().rotation(), -30.0f, 2.0f);
}

TEST_F(PhysicsFixture, AJointEnabledAgainPullsItsBodiesBackIntoTheirFirstPose) {
    engine::PhysicsWorld::of(engine).setGravity({0, 0});
    for (bool hinge : {false, true}) {
        SCOPED_TRACE(hinge ? "hinge" : "weld");
        // The first pass's boxes stay in the same engine, so the second pass works 10 units lower,
        // out of their way.
        float y = hinge ? -5.0f : 5.0f;
        GameObject* a = box("a", {0, y});
        GameObject* b = box("b", {1, y});
        Joint2D* joint = nullptr;
        if (hinge) {
            auto* h = b->addComponent<HingeJoint2D>();
            h->setAnchor({-0.5f, 0});
            joint = h;
        } else {
            auto* w = b->addComponent<FixedJoint2D>();
            w->setFrequency(0);
            joint = w;
        }
        joint->setConnectedBody(a->getComponent<Rigidbody2D>());
        // Runs a frame while the boxes are still side by side, so that this is the joint's first
        // pose before it is switched off.
        engine.frame();
        joint->setEnabled(false);
        // Moves b by 3 right and 3 up while the joint is off. If enabling took this as the new
        // pose, the edges would stay about 4.2 apart.
        b->getComponent<Rigidbody2D>()->setPosition({4, y + 3});
        engine.frame();
        joint->setEnabled(true);
        engine.runFrames(120);
        // b's left edge meets a's right edge again; a weld also restores the side by side pose.
        Vec2 edgeOfB = b->transform().transformPoint({-0.5f, 0});
        // Edges are compared with each other and not with fixed points, because both bodies are
        // dynamic and either may move.
        Vec2 edgeOfA = a->transform().transformPoint({0.5f, 0});
        EXPECT_NEAR(Vec2::distance(edgeOfA, edgeOfB), 0.0f, 0.05f);
        // A hinge leaves the angle free, so only the weld has a rotation to restore.
        if (!hinge) {
            EXPECT_NEAR(b->transform().rotation() - a->transform().rotation(), 0.0f, 1.0f);
        }
    }
}

TEST_F(PhysicsFixture, ContactsNeverReachADestroyedObject) {
    GameObject* floor = box("floor", {0, 0}, BodyType::Static);
    floor->getComponent<BoxCollider2D>()->setSize({10, 1});
    auto* floorLog = floor->addComponent<ContactLog>();
    // The gap to the floor is only 0.05, so if it were not destroyed the box would land in about
    // 0.1 s, well within the 30 frames.
    GameObject* falling = box("falling", {0, 1.05f});
    engine.destroy(falling);
    engine.runFrames(30);
    EXPECT_EQ(floorLog->count("enter:"), 0);
}

// Counts collision stays into a number that outlives it.
struct StayCounter : Component {
    // Must point to a live int before physics runs, because the stay call writes through it
    // directly.
    int* stays = nullptr;
    void onCollisionStay(const Collision2D&) override { ++*stays; }
};

TEST_F(PhysicsFixture, ContactCallsFollowListenersAddedAndDestroyed) {
    GameObject* floor = box("floor", {0, 0}, BodyType::Static);
    floor->getComponent<BoxCollider2D>()->setSize({10, 1});
    GameObject* resting = box("resting", {0, 1.0f});
    int gone = 0;
    resting->addComponent<StayCounter>()->stays = &gone;
    auto* kept = resting->addComponent<ContactLog>();
    engine.runFrames(30);
    ASSERT_GT(gone, 0);
    // Removes only this listener; the object, its collider and the contact with the floor carry
    // on.
    engine.destroy(resting->getComponent<StayCounter>());
    engine.frame();
    // Read after the frame that follows the destroy request, so a call made during that frame
    // would not count against the listener.
    int goneBefore = gone;
    int keptBefore = kept->count("stay:");
    // Joins a contact that is already under way, and has to receive its stay calls all the same.
    auto* added = resting->addComponent<ContactLog>();
    engine.runFrames(10);
    EXPECT_EQ(gone, goneBefore);
    EXPECT_GT(added->count("stay:"), 0);
    // Over the same 10 frames both logs must grow equally, so neither listener is skipped or
    // called twice.
    EXPECT_EQ(kept->count("stay:") - keptBefore, added->count("stay:"));
}

TEST_F(PhysicsFixture, ChildColliderMovesWithTheParentBody) {
    GameObject* body = box("body", {0, 3});
    GameObject* guard = engine.createObject("guard", body);
    guard->transform().setLocalPosition({0, -1});
    // The guard has no Rigidbody2D of its own, so its collider belongs to the parent's body. Its
    // centre rests at 0.5 + 0.1 = 0.6 and the body 1 above that, at 1.6; the body's own box alone
    // would rest at 1.0.
    guard->addComponent<BoxCollider2D>()->setSize({2, 0.2f});
    EXPECT_EQ(guard->getComponent<Collider2D>()->attachedRigidbody(), body->getComponent<Rigidbody2D>());
    GameObject* floor = box("floor", {0, 0}, BodyType::Static);
    floor->getComponent<BoxCollider2D>()->setSize({10, 1});
    auto* log = body->addComponent<ContactLog>();
    engine.runFrames(120);
    // The guard below the body lands on the floor and the body rests above it.
    EXPECT_NEAR(body->transform().position().y, 1.6f, 0.1f);
    EXPECT_GE(log->count("enter:floor"), 1);  // the body's object hears its child's contacts
}

// 50 physics steps per real second at any time scale when the step follows the scale,
// none while it is 0.
TEST(PhysicsSteps, FiftyPerRealSecondAtAnyTimeScale) {
    for (float scale : {1.0f, 0.25f, 0.05f, 0.0f}) {
        Engine e;
        e.time().setTimeScale(scale);
        // Scaling the step along with time keeps their ratio: at 0.25, a real second is 0.25 s of
        // game time in steps of 0.005 s, again 50. At 0 the step length is 0 as well, and no step
        // may run.
        e.time().setFixedDeltaTime(scale * 0.02f);
        // The first frame takes no time, so it is run before counting begins.
        e.frame();
        std::uint64_t before = e.physicsSteps();
        e.runFrames(60);  // one real second at 60 fps
        std::uint64_t steps = e.physicsSteps() - before;
        if (scale == 0.0f) {
            EXPECT_EQ(steps, 0u);
        } else {
            // One step of tolerance, since the counted second may begin and end partway through a
            // step.
            EXPECT_NEAR(static_cast<double>(steps), 50.0, 1.0) << "scale " << scale;
        }
    }
}

}  // namespace
