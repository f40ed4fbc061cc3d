// What an object keeps between reads: its component lookups by type and its world pose. Both
// must follow every change exactly as a fresh lookup or composition would.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/engine/TestEngine.h"

using namespace engine;

namespace {

struct Part : Component {};
// A Wheel is also a Part, so adding or destroying one has to refresh what the object keeps for
// both types, not just for the exact type.
struct Wheel : Part {};
struct Horn : Component {};

// The world pose composed from the local poses up the chain, as the transform once did on
// every read.
Pose composed(const GameObject& o) {
    // Only local poses are read on the way up, never a kept world pose, so a stale kept value
    // cannot leak into the expected one. The recursion ends at an object with no parent, whose
    // local pose is its world pose.
    Pose local = o.transform().localPose();
    return o.parent() ? composed(*o.parent()).compose(local) : local;
}

// EXPECT_EQ compares the floats with no tolerance, so a kept pose has to match the composition
// exactly; even a rounding difference from multiplying in another order fails.
void expectSamePose(const Pose& a, const Pose& b) {
    EXPECT_EQ(a.position.x, b.position.x);
    EXPECT_EQ(a.position.y, b.position.y);
    EXPECT_EQ(a.rotation, b.rotation);
    EXPECT_EQ(a.scale.x, b.scale.x);
    EXPECT_EQ(a.scale.y, b.scale.y);
}

}  // namespace

TEST(KeptLookups, ComponentLookupsFollowAddsAndDestroys) {
    testing_support::QuietLog quiet;
    Engine e;
    GameObject* o = e.createObject("cart");
    EXPECT_EQ(o->getComponent<Part>(), nullptr);  // looked up (and kept) while absent
    auto* first = o->addComponent<Part>();
    EXPECT_EQ(o->getComponent<Part>(), first);
    // The lookup by Part already holds an answer here, so this add has to extend the list of Parts
    // while the single lookup goes on answering with the earlier component.
    auto* wheel = o->addComponent<Wheel>();
    o->addComponent<Horn>();
    EXPECT_EQ(o->getComponent<Wheel>(), wheel);
    std::vector<Part*> parts;
    for (Part* p : o->componentsOfType<Part>()) parts.push_back(p);
    EXPECT_EQ(parts, (std::vector<Part*>{first, wheel}));

    // The frame that follows completes the destroy. After it the single lookup has to move on to
    // the next Part, the wheel, rather than keep the old pointer or answer null.
    e.destroy(first);
    e.frame();
    EXPECT_EQ(o->getComponent<Part>(), wheel);
    EXPECT_EQ(o->componentsOfType<Part>().size(), 1u);
    e.destroy(wheel);
    e.frame();
    EXPECT_EQ(o->getComponent<Part>(), nullptr);
    EXPECT_TRUE(o->componentsOfType<Wheel>().empty());
    // The Horn was never destroyed, so dropping the kept answers for the other types must leave it
    // findable.
    EXPECT_NE(o->getComponent<Horn>(), nullptr);
}

TEST(KeptLookups, WorldPosesFollowEveryChangeAboveThem) {
    struct Case {
        const char* name;
        // Each change gets all four objects and uses those it needs; hand hangs under arm, arm
        // under root, and other stands apart as a second parent.
        std::function<void(GameObject& root, GameObject& arm, GameObject& hand, GameObject& other)> change;
    };
    const Case cases[] = {
        {"root moved", [](GameObject& r, GameObject&, GameObject&, GameObject&) { r.transform().setPosition(Vec2{3.1f, -2.7f}); }},
        {"root turned", [](GameObject& r, GameObject&, GameObject&, GameObject&) { r.transform().setRotation(37.3f); }},
        {"root scaled", [](GameObject& r, GameObject&, GameObject&, GameObject&) { r.transform().setLocalScale({1.7f, 0.6f}); }},
        {"arm placed locally", [](GameObject&, GameObject& a, GameObject&, GameObject&) { a.transform().setLocalPosition({0.3f, 1.9f, 0.0f}); }},
        {"arm turned locally", [](GameObject&, GameObject& a, GameObject&, GameObject&) { a.transform().setLocalRotation(-71.0f); }},
        {"arm set by world pose", [](GameObject&, GameObject& a, GameObject&, GameObject&) { a.transform().setWorldPose({5.0f, 1.0f}, 12.5f); }},
        {"hand moved to another parent", [](GameObject&, GameObject&, GameObject& h, GameObject& o) { h.setParent(&o, false); }},
        {"arm moved to another parent", [](GameObject&, GameObject& a, GameObject&, GameObject& o) { a.setParent(&o, false); }},
        {"arm to another parent, kept in place", [](GameObject&, GameObject& a, GameObject&, GameObject& o) { a.setParent(&o, true); }},
        {"arm taken off its parent", [](GameObject&, GameObject& a, GameObject&, GameObject&) { a.setParent(nullptr, false); }},
        {"other parent moved after", [](GameObject&, GameObject&, GameObject& h, GameObject& o) {
             // The read between the two steps makes hand keep a pose under its new parent, so the
             // move of other has to reach a child it gained later.
             h.setParent(&o, false);
             (void)h.transform().worldPose();
             o.transform().setPosition(Vec2{-4.0f, 0.25f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::QuietLog quiet;
        // A new engine for each case keeps one change from carrying over into the next.
        Engine e;
        GameObject* root = e.createObject("root");
        GameObject* arm = e.createObject("arm", root);
        GameObject* hand = e.createObject("hand", arm);
        GameObject* other = e.createObject("other");
        root->transform().setPosition(Vec2{1.0f, 2.0f});
        root->transform().setRotation(20.0f);
        arm->transform().setLocalPosition({1.5f, 0.0f, 0.0f});
        arm->transform().setLocalRotation(33.0f);
        hand->transform().setLocalPosition({0.7f, 0.2f, 0.0f});
        other->transform().setPosition(Vec2{-1.0f, 0.5f});
        other->transform().setRotation(-15.0f);
        // Read everything first, so every pose is kept before the change.
        for (GameObject* o : {root, arm, hand, other}) (void)o->transform().worldPose();
        c.change(*root, *arm, *hand, *other);
        // All four are checked, so a change has to reach the objects below it and leave the
        // unrelated ones right.
        for (GameObject* o : {root, arm, hand, other}) {
            SCOPED_TRACE(o->name());
            expectSamePose(o->transform().worldPose(), composed(*o));
        }
    }
}
