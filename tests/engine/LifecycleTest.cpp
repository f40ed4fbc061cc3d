/*
 * Runs a real Engine one frame at a time and compares the order in which components get their
 * calls with a written-out list. Tracers append "label.call" strings to one shared trace, so a
 * single vector comparison checks both which calls came and how those of different objects
 * interleave. Tests often clear the trace between phases, so that a list covers just the step
 * under test. The later tests leave the trace aside and ask the engine directly about tags, child
 * lookup and scene loading. Weak Ref handles show there whether an object still lives without
 * touching its memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/CallTrace.h"
#include "tests/engine/TestEngine.h"

using namespace engine;

namespace {

using testing_support::CallTrace;

// A tracer with a hook into its per-frame call.
struct Tracer : testing_support::Tracer {
    // May stay empty. It runs after the update has been noted, so whatever the hook causes lands
    // in the trace behind "label.update".
    std::function<void(Tracer&)> onUpdate;
    using testing_support::Tracer::Tracer;
    void update() override {
        note("update");
        if (onUpdate) onUpdate(*this);
    }
};

// The trace is declared before the engine and is therefore destroyed after it: tracers keep its
// address, and a call made while the engine is torn down still finds a live vector.
struct LifecycleFixture : ::testing::Test {
    testing_support::QuietLog quiet;
    CallTrace trace;
    Engine engine;
    // The label names both the object and its trace entries. With an active parent or none, awake
    // and enable are already in the trace when this returns; start waits for a frame.
    Tracer* make(const std::string& label, GameObject* parent = nullptr) {
        return engine.createObject(label, parent)->addComponent<Tracer>(&trace, label);
    }
};

TEST_F(LifecycleFixture, CallsComeInTheFrameOrder) {
    Tracer* a = make("a");
    engine.frame();
    // The request only queues the object, so the second frame still gives it update and late, and
    // then disable and destroy at its end.
    engine.destroy(&a->gameObject());
    engine.frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "a.late", "a.update",
                                                "a.late", "a.disable", "a.destroy"}));
}

TEST_F(LifecycleFixture, ATemplateCopyWakesOnlyOnceBuilt) {
    // The marker is pushed between the two addComponent calls. If components woke while the
    // template was being built, "root.awake" would stand before "built-root".
    Template t{"Pair", [this](Engine& e) {
                   GameObject* root = e.createObject("root");
                   root->addComponent<Tracer>(&trace, "root");
                   trace.push_back("built-root");
                   GameObject* child = e.createObject("child", root);
                   child->addComponent<Tracer>(&trace, "child");
                   return root;
               }};
    engine.templates().add("Things/Pair", t);
    GameObject* copy = engine.instantiate("Things/Pair", Vec3(2, 3, 0));
    ASSERT_NE(copy, nullptr);
    // The root gets awake and enable before the child gets either. No start appears because no
    // frame has run.
    EXPECT_EQ(trace, (std::vector<std::string>{"built-root", "root.awake", "root.enable", "child.awake",
                                                "child.enable"}));
    EXPECT_EQ(copy->transform().position(), Vec3(2, 3, 0));
    // An unknown path gives null and a log line that names the path, so the caller has to check
    // the result.
    EXPECT_EQ(engine.instantiate("Things/Missing"), nullptr);
    EXPECT_TRUE(Log::contains("Things/Missing"));
}

TEST_F(LifecycleFixture, ObjectsMadeAndDestroyedDuringCallsTakeEffectSafely) {
    Tracer* spawner = make("spawner");
    Tracer* victim = make("victim");
    // Also serves as the once-only guard: the hook runs in every frame, but after the first one
    // this reference is set and the hook returns early.
    Ref<Tracer> spawned;
    spawner->onUpdate = [&](Tracer& self) {
        if (spawned) return;
        spawned = make("spawned");
        // Destroying alone would leave the victim active until the end of the frame. Deactivating
        // it as well is what keeps "victim.update" and "victim.late" out of the list, since the
        // spawner updates first.
        self.engine().destroy(&victim->gameObject());
        victim->gameObject().setActive(false);  // the victim gets no more calls this frame
    };
    engine.frame();
    // The new object woke at once, starts on the next frame; the victim stopped at once.
    std::vector<std::string> expected{"spawner.awake", "spawner.enable", "victim.awake", "victim.enable",
                                      "spawner.start", "victim.start", "spawner.update", "spawned.awake",
                                      "spawned.enable", "victim.disable", "spawner.late", "victim.destroy"};
    // "victim.disable" occurs once, at the deactivation; the destruction at the end of the frame
    // adds only "victim.destroy".
    EXPECT_EQ(trace, expected);
    trace.clear();
    engine.frame();
    // Starts run ahead of all updates, so the new object's start comes even before the older
    // spawner's update.
    EXPECT_EQ(trace, (std::vector<std::string>{"spawned.start", "spawner.update", "spawned.update", "spawner.late",
                                                "spawned.late"}));
}

TEST_F(LifecycleFixture, StaleReferencesReadAsAbsent) {
    Tracer* t = make("gone");
    // This child is never destroyed by name; its reference must go empty because its parent is
    // destroyed.
    GameObject* child = engine.createObject("child", &t->gameObject());
    Ref<GameObject> objectRef(&t->gameObject());
    Ref<GameObject> childRef(child);
    Ref<Tracer> componentRef(t);
    engine.destroy(&t->gameObject());
    EXPECT_TRUE(objectRef) << "destruction waits for the end of the frame";
    engine.frame();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(componentRef);
    // A slot reused by a new object does not revive the old reference.
    make("new");
    EXPECT_FALSE(objectRef);
}

TEST_F(LifecycleFixture, DelayedDestroyFollowsGameTime) {
    Tracer* t = make("later");
    Ref<GameObject> ref(&t->gameObject());
    engine.destroy(&t->gameObject(), 1.0f);
    // The scale changes after the destroy was requested, so the delay has to be measured in game
    // time as it passes and not turned into a real-time deadline up front.
    engine.time().setTimeScale(0.5f);
    engine.runFrames(100);  // 100 frames at half speed: 0.83 game seconds
    EXPECT_TRUE(ref);
    // 130 frames in all make about 130 / 60 * 0.5 = 1.08 game seconds, just past the delay of 1.
    engine.runFrames(30);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleFixture, InactiveObjectsWakeWhenFirstActivated) {
    GameObject* parent = engine.createObject("parent");
    parent->setActive(false);
    // The object is active itself but its parent is not, so even awake is held back, not just
    // enable.
    Tracer* t = make("sleeper", parent);
    engine.frame();
    EXPECT_TRUE(trace.empty());
    parent->setActive(true);
    engine.frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"sleeper.awake", "sleeper.enable", "sleeper.start", "sleeper.update",
                                                "sleeper.late"}));
    EXPECT_TRUE(t->gameObject().activeInHierarchy());
}

// An activation whose calls activate another object (with components and children of its
// own) still reaches every component and child of the first object, in order, and the same
// holds for the walks that deactivate them again.
TEST_F(LifecycleFixture, AnActivationNestedInAnotherReachesEveryComponentOfBoth) {
    struct Switcher : Component {
        // Still empty when the component is added, so the first onEnable does nothing and the
        // second object is left alone until the target is set below.
        Ref<GameObject> target;
        void onEnable() override {
            if (GameObject* t = target.get()) t->setActive(true);
        }
        void onDisable() override {
            if (GameObject* t = target.get()) t->setActive(false);
        }
    };
    Tracer* a1 = make("a1");
    GameObject* a = &a1->gameObject();
    // Added between "a1" and "a2" on purpose: its calls then switch the other object in the middle
    // of the walk over this object's components.
    auto* switcher = a->addComponent<Switcher>();
    a->addComponent<Tracer>(&trace, "a2");
    make("aChild", a);
    Tracer* b1 = make("b1");
    GameObject* b = &b1->gameObject();
    b->addComponent<Tracer>(&trace, "b2");
    b->addComponent<Tracer>(&trace, "b3");
    make("bChild", b);
    switcher->target = b;
    engine.frame();
    // This switches the second object off too, through onDisable. Both are therefore inactive when
    // the recorded activation begins.
    a->setActive(false);
    trace.clear();
    a->setActive(true);
    // The walk over a pauses after a1, covers b with all its components and its child, and then
    // resumes at a2. Components come before children, and no awake returns because each tracer
    // woke when it was made.
    EXPECT_EQ(trace, (std::vector<std::string>{"a1.enable", "b1.enable", "b2.enable", "b3.enable", "bChild.enable",
                                                "a2.enable", "aChild.enable"}));
    trace.clear();
    a->setActive(false);
    EXPECT_EQ(trace, (std::vector<std::string>{"a1.disable", "b1.disable", "b2.disable", "b3.disable",
                                                "bChild.disable", "a2.disable", "aChild.disable"}));
}

TEST(Objects, UnknownTagsAndLayersAreRefused) {
    testing_support::QuietLog quiet;
    Engine engine;
    GameObject* o = engine.createObject("o");
    // A refused tag leaves the old one in place. Tags have to be registered with the engine before
    // an object can carry them.
    EXPECT_FALSE(o->setTag("NotATag"));
    EXPECT_EQ(o->tag(), "Untagged");
    EXPECT_TRUE(Log::contains("NotATag"));
    engine.tags().add("Enemy");
    EXPECT_TRUE(o->setTag("Enemy"));
    EXPECT_EQ(engine.findWithTag("Enemy"), o);
    o->setActive(false);
    EXPECT_EQ(engine.findWithTag("Enemy"), nullptr) << "lookups by tag see active objects only";
    // 31 is the highest layer accepted; 32 is the first one past the range.
    EXPECT_FALSE(o->setLayer(32));
    EXPECT_TRUE(o->setLayer(31));
}

TEST(Objects, FindChildByNameAndPath) {
    Engine engine;
    GameObject* root = engine.createObject("root");
    GameObject* neck = engine.createObject("1Quad_Nect ", root);
    GameObject* point = engine.createObject("PointForce", neck);
    EXPECT_EQ(root->findChild("1Quad_Nect "), neck);
    EXPECT_EQ(root->findChild("1Quad_Nect"), nullptr) << "names are exact, trailing spaces included";
    // The slash separates the steps of a path, and each step is matched exactly, so the space
    // before it belongs to the first name.
    EXPECT_EQ(root->findChild("1Quad_Nect /PointForce"), point);
}

struct SceneFixture : ::testing::Test {
    testing_support::QuietLog quiet;
    Engine engine;
    void SetUp() override {
        // The order of these calls sets the build index: "Menu" becomes 0 and "Arena" 1. The
        // builders run when a scene is loaded, not here.
        engine.scenes().add("Menu", [](Engine& e) { e.createObject("menu-object"); });
        engine.scenes().add("Arena", [](Engine& e) { e.createObject("arena-object"); });
    }
};

TEST_F(SceneFixture, LoadsAfterTheFrameAndKeepsSurvivors) {
    ASSERT_TRUE(engine.loadSceneNow("Menu"));
    GameObject* keeper = engine.createObject("keeper");
    keeper->markDontDestroyOnLoad();
    Ref<GameObject> menuObject(engine.find("menu-object"));
    // Index 1 is "Arena". The request is only noted here, unlike loadSceneNow above, whose objects
    // can be found straight after it returns.
    ASSERT_TRUE(engine.loadScene(1));
    EXPECT_TRUE(menuObject) << "the load waits for the end of the frame";
    engine.frame();
    EXPECT_FALSE(menuObject);
    EXPECT_NE(engine.find("arena-object"), nullptr);
    EXPECT_NE(engine.find("keeper"), nullptr);
    EXPECT_EQ(engine.activeScene()->name, "Arena");
    EXPECT_EQ(engine.activeScene()->buildIndex, 1);
}

TEST_F(SceneFixture, UnknownNamesAreRefusedNotOpened) {
    ASSERT_TRUE(engine.loadSceneNow("Menu"));
    // A name is only looked up among the registered scenes, so text that looks like a path is just
    // another unknown name. Index 7 fails likewise, as two scenes are registered.
    EXPECT_FALSE(engine.loadScene("../../etc/passwd"));
    EXPECT_FALSE(engine.loadScene(7));
    EXPECT_TRUE(Log::contains("not in the scene list"));
    // Gives a wrongly accepted request the chance to take effect, since loads wait for the end of
    // a frame.
    engine.frame();
    EXPECT_EQ(engine.activeScene()->name, "Menu");
}

TEST_F(SceneFixture, DelayedDestroysOfSurvivorsOutliveALoad) {
    ASSERT_TRUE(engine.loadSceneNow("Menu"));
    GameObject* keeper = engine.createObject("keeper");
    keeper->markDontDestroyOnLoad();
    Ref<GameObject> keeperRef(keeper);
    engine.destroy(keeper, 1.0f);
    // This object is gone by the time its own delay would run out. Its pending entry must neither
    // fail nor take the survivor's entry with it.
    engine.destroy(engine.find("menu-object"), 1.0f);  // goes with its scene first
    engine.runFrames(30);
    ASSERT_TRUE(engine.loadScene("Arena"));
    engine.runFrames(24);  // 0.9 game seconds after the destroys were asked for
    EXPECT_TRUE(keeperRef);
    // 30 + 24 + 9 = 63 frames, or 1.05 game seconds, pass the delay of 1. Had the load restarted
    // the delay, the object would still be alive here.
    engine.runFrames(9);
    EXPECT_FALSE(keeperRef) << "the survivor's destroy was kept through the load";
}

}  // namespace
