// Scene loads asked for while the engine is calling components: whatever the entry point,
// the load waits for the end of the frame (or of the next frame, when asked outside one),
// so the caller goes on unharmed; one asked for while a scene is being torn down is refused.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/CallTrace.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"

using namespace engine;
using testing_support::CallTrace;
using testing_support::Tracer;

namespace {

// Where the caller asks for the load.
enum class Hook {
    Update,
    Routine,                 // a step of a routine, in the frame's routine pass
    Collision,               // a collision call, after a physics step
    Click,                   // a click handler that an input hook calls, as the UI will
    AwakeInSceneBuild,       // its creation call while its own scene is being built
    AwakeOutsideALoad,       // its creation call, made by code outside any frame or load
    RoutineOutsideAFrame,    // the first step of a routine started outside any frame
    DestroyInLoad,           // its destroy call while a load tears its scene down
    DestroyAtShutdown,       // its destroy call while the engine shuts down
};

// One way to ask for a load; `next` is the label of the tracer in the scene it loads.
struct Entry {
    const char* name;
    bool (*load)(Engine&);
    const char* next;
};

const Entry kEntries[] = {
    {"loadSceneNow", [](Engine& e) { return e.loadSceneNow("Arena"); }, "arena"},
    {"loadSceneByName", [](Engine& e) { return e.loadScene("Arena"); }, "arena"},
    {"loadSceneByIndex", [](Engine& e) { return e.loadScene(1); }, "arena"},
    {"reloadScene", [](Engine& e) { return e.reloadScene(); }, "caller"},
};

// Asks for a load once, from the call its hook names, and notes whether the load was
// accepted and whether it survived asking.
struct Caller : Tracer {
    Hook hook;
    const Entry* entry;  // null once it has asked (a reloaded scene's caller stays quiet)
    Caller(CallTrace* t, std::string l, Hook h, const Entry* e) : Tracer(t, std::move(l)), hook(h), entry(e) {}

    void ask() {
        if (!entry) return;
        CallTrace* out = trace;  // copies: the caller may be freed by the load
        std::string name = label;
        auto load = entry->load;
        entry = nullptr;
        Ref<Caller> self(this);
        bool accepted = load(engine());
        out->push_back(name + ".asked" + (accepted ? "" : ":refused") + (self ? "" : ":freed"));
    }
    void click() { ask(); }
    Routine askNow() {
        ask();
        co_return;
    }
    Routine askNextFrame() {
        co_await NextFrame{};
        ask();
    }

    void awake() override {
        Tracer::awake();
        if (hook == Hook::AwakeInSceneBuild || hook == Hook::AwakeOutsideALoad) ask();
    }
    void start() override {
        Tracer::start();
        if (hook == Hook::Routine) startCoroutine(askNextFrame());
    }
    void update() override {
        Tracer::update();
        if (hook == Hook::Update) ask();
    }
    void onCollisionEnter(const Collision2D&) override {
        if (hook == Hook::Collision) ask();
    }
    void onDestroy() override {
        Tracer::onDestroy();
        if (hook == Hook::DestroyInLoad || hook == Hook::DestroyAtShutdown) ask();
    }
};

// Two scenes: "Menu" holds the caller (on a body that touches a floor), "Arena" one tracer.
struct LoadWorld {
    testing_support::QuietLog quiet;
    CallTrace trace;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    Ref<Caller> caller;

    LoadWorld(Hook hook, const Entry& entry) {
        const Entry* armed = &entry;
        engine->time().setFixedDeltaTime(1.0f / 60.0f);  // one physics step per frame
        engine->scenes().add("Menu", [this, hook, armed](Engine& e) mutable {
            e.createObject("floor")->addComponent<BoxCollider2D>()->setSize({4, 1});
            GameObject* o = e.createObject("caller");
            o->transform().setPosition(Vec3(0, 0.9f, 0));
            o->addComponent<Rigidbody2D>();
            o->addComponent<BoxCollider2D>();
            bool now = hook != Hook::AwakeOutsideALoad;
            caller = o->addComponent<Caller>(&trace, "caller", hook, now ? armed : nullptr);
            if (now) armed = nullptr;
        });
        engine->scenes().add("Arena",
                             [this](Engine& e) { e.createObject("arena")->addComponent<Tracer>(&trace, "arena"); });
        engine->addInputHook([this] {
            if (caller && caller->hook == Hook::Click) caller->click();
        });
        engine->loadSceneNow("Menu");
        if (hook == Hook::AwakeOutsideALoad) {
            engine->createObject("late")->addComponent<Caller>(&trace, "late", hook, &entry);
        }
        if (hook == Hook::RoutineOutsideAFrame) caller->startCoroutine(caller->askNow());
    }
};

struct DeferredCase {
    const char* name;
    Hook hook;
    int frames;
    CallTrace before;  // the caller's calls up to the load; the next scene's creation follows
};

void PrintTo(const DeferredCase& c, std::ostream* os) { *os << c.name; }

class LoadAskedDuringCalls : public ::testing::TestWithParam<DeferredCase> {};

TEST_P(LoadAskedDuringCalls, WaitsForTheEndOfTheFrameAndSparesTheCaller) {
    const DeferredCase& c = GetParam();
    for (const Entry& entry : kEntries) {
        SCOPED_TRACE(entry.name);
        LoadWorld world(c.hook, entry);
        world.engine->runFrames(c.frames);
        CallTrace expected = c.before;
        expected.insert(expected.end(), {std::string(entry.next) + ".awake", std::string(entry.next) + ".enable"});
        EXPECT_EQ(world.trace, expected);
        EXPECT_FALSE(world.engine->sceneLoadPending());
        EXPECT_EQ(world.engine->activeScene()->name, entry.next == std::string("arena") ? "Arena" : "Menu");
    }
}

const CallTrace kTornDown = {"caller.disable", "caller.destroy"};

CallTrace join(CallTrace head, const CallTrace& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

INSTANTIATE_TEST_SUITE_P(
    Hooks, LoadAskedDuringCalls,
    ::testing::Values(
        DeferredCase{"update", Hook::Update, 1,
                     join({"caller.awake", "caller.enable", "caller.start", "caller.update", "caller.asked",
                           "caller.late"},
                          kTornDown)},
        DeferredCase{"routine", Hook::Routine, 2,
                     join({"caller.awake", "caller.enable", "caller.start", "caller.update", "caller.late",
                           "caller.update", "caller.asked", "caller.late"},
                          kTornDown)},
        DeferredCase{"collision", Hook::Collision, 2,  // the first physics step comes in frame 2
                     join({"caller.awake", "caller.enable", "caller.start", "caller.update", "caller.late",
                           "caller.asked", "caller.update", "caller.late"},
                          kTornDown)},
        DeferredCase{"clickFromAnInputHook", Hook::Click, 1,
                     join({"caller.awake", "caller.enable", "caller.asked", "caller.start", "caller.update",
                           "caller.late"},
                          kTornDown)},
        DeferredCase{"awakeWhileItsSceneIsBuilt", Hook::AwakeInSceneBuild, 1,
                     join({"caller.awake", "caller.asked", "caller.enable", "caller.start", "caller.update",
                           "caller.late"},
                          kTornDown)},
        DeferredCase{"awakeOutsideAFrameOrALoad", Hook::AwakeOutsideALoad, 1,
                     {"caller.awake", "caller.enable", "late.awake", "late.asked", "late.enable", "caller.start",
                      "late.start", "caller.update", "late.update", "caller.late", "late.late", "caller.disable",
                      "caller.destroy", "late.disable", "late.destroy"}},
        DeferredCase{"routineStartedOutsideAFrame", Hook::RoutineOutsideAFrame, 1,
                     join({"caller.awake", "caller.enable", "caller.asked", "caller.start", "caller.update",
                           "caller.late"},
                          kTornDown)}),
    testing_support::CaseName{});

struct RefusedCase {
    const char* name;
    Hook hook;
    const char* line;  // what the refusal says
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class LoadAskedDuringTeardown : public ::testing::TestWithParam<RefusedCase> {};

// The menu goes (by a load of the arena, or with the engine); the caller's destroy call
// asks for another load, which is refused, and nothing else is loaded afterwards.
TEST_P(LoadAskedDuringTeardown, IsRefusedWithAClearLine) {
    const RefusedCase& c = GetParam();
    for (const Entry& entry : kEntries) {
        SCOPED_TRACE(entry.name);
        LoadWorld world(c.hook, entry);
        if (c.hook == Hook::DestroyAtShutdown) {
            world.engine.reset();
            EXPECT_EQ(world.trace, (CallTrace{"caller.awake", "caller.enable", "caller.disable", "caller.destroy",
                                              "caller.asked:refused"}));
        } else {
            ASSERT_TRUE(world.engine->loadScene("Arena"));
            world.engine->runFrames(3);
            EXPECT_EQ(world.trace,
                      (CallTrace{"caller.awake", "caller.enable", "caller.start", "caller.update", "caller.late",
                                 "caller.disable", "caller.destroy", "caller.asked:refused", "arena.awake",
                                 "arena.enable", "arena.start", "arena.update", "arena.late", "arena.update",
                                 "arena.late"}));
            EXPECT_FALSE(world.engine->sceneLoadPending());
        }
        EXPECT_TRUE(Log::contains(c.line)) << c.line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Teardowns, LoadAskedDuringTeardown,
    ::testing::Values(RefusedCase{"whileALoadUnloadsTheScene", Hook::DestroyInLoad,
                                  "couldn't be loaded because the scene 'Menu' is being unloaded"},
                      RefusedCase{"whileTheEngineShutsDown", Hook::DestroyAtShutdown,
                                  "couldn't be loaded because the engine is shutting down"}),
    testing_support::CaseName{});

}  // namespace
