// The platform layer's own costs: one frame of a busy scene, and stepping bodies through the
// physics adapter against stepping the same bodies with Box2D directly.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>

#include "bench/ThreadClock.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

struct Ticker : Component {
    int ticks = 0;
    void update() override { ++ticks; }
    void lateUpdate() override { ++ticks; }
    Routine pulse() {
        for (;;) {
            co_await WaitForSeconds{0.1};
            ++ticks;
        }
    }
    void start() override { startCoroutine(pulse()); }
};

void BM_FrameWithManyComponentsAndRoutines(benchmark::State& state) {
    Engine e;
    int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* o = e.createObject("ticker");
        o->addComponent<Ticker>();
        o->addComponent<Ticker>();
    }
    e.frame();
    for (auto _ : state) e.frame();
    state.counters["components"] = 2.0 * count;
}
BENCHMARK(BM_FrameWithManyComponentsAndRoutines)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

constexpr int kBodies = 150;
constexpr float kStep = 0.02f;

Vec2 bodyPosition(int i) { return {static_cast<float>(i % 15) * 1.1f - 8.0f, 1.0f + static_cast<float>(i / 15) * 1.1f}; }

void buildRaw(b2World& world) {
    world.SetAllowSleeping(false);
    b2BodyDef floorDef;
    b2Body* floor = world.CreateBody(&floorDef);
    b2PolygonShape floorShape;
    floorShape.SetAsBox(20, 0.5f);
    floor->CreateFixture(&floorShape, 1.0f);
    for (int i = 0; i < kBodies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {bodyPosition(i).x, bodyPosition(i).y};
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(0.4f, 0.4f);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = 1.0f;
        fd.friction = 0.4f;
        body->CreateFixture(&fd);
    }
}

// A component that hears every contact, as body parts do.
struct Listener : Component {
    int contacts = 0;
    void onCollisionEnter(const Collision2D&) override { ++contacts; }
    void onCollisionStay(const Collision2D&) override { ++contacts; }
};

void buildAdapter(Engine& e) {
    engine::PhysicsWorld::of(e).world().SetAllowSleeping(false);
    GameObject* floor = e.createObject("floor");
    floor->addComponent<BoxCollider2D>()->setSize({40, 1});
    for (int i = 0; i < kBodies; ++i) {
        GameObject* o = e.createObject("body");
        o->transform().setPosition(Vec3(bodyPosition(i)));
        o->addComponent<Rigidbody2D>();
        o->addComponent<BoxCollider2D>()->setSize({0.8f, 0.8f});
        o->addComponent<Listener>();
    }
}

void BM_Box2DStepRaw(benchmark::State& state) {
    b2World world({0, -9.81f});
    buildRaw(world);
    for (int i = 0; i < 100; ++i) world.Step(kStep, 8, 3);
    for (auto _ : state) world.Step(kStep, 8, 3);
}
BENCHMARK(BM_Box2DStepRaw)->Unit(benchmark::kMicrosecond);

void BM_Box2DStepThroughAdapter(benchmark::State& state) {
    Engine e;
    buildAdapter(e);
    for (int i = 0; i < 100; ++i) engine::PhysicsWorld::of(e).step(kStep);
    for (auto _ : state) engine::PhysicsWorld::of(e).step(kStep);
}
BENCHMARK(BM_Box2DStepThroughAdapter)->Unit(benchmark::kMicrosecond);

// The adapter's step against a bare Box2D step of the same world, in alternating rounds, so
// both see the same bodies and contacts in the same state. The bare step has no listener of
// ours and skips the syncs and calls. The counter `ratio` is adapter time / bare time, both
// on the thread's CPU clock.
void BM_AdapterOverRawRatio(benchmark::State& state) {
    Engine e;
    buildAdapter(e);
    for (int i = 0; i < 100; ++i) engine::PhysicsWorld::of(e).step(kStep);
    b2World& world = engine::PhysicsWorld::of(e).world();
    b2ContactListener* listener = world.GetContactManager().m_contactListener;
    using Clock = bench::ThreadClock;
    Clock::duration raw{}, adapter{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        world.SetContactListener(nullptr);
        world.Step(kStep, 8, 3);
        world.SetContactListener(listener);
        auto t1 = Clock::now();
        engine::PhysicsWorld::of(e).step(kStep);
        auto t2 = Clock::now();
        raw += t1 - t0;
        adapter += t2 - t1;
    }
    state.counters["ratio"] = std::chrono::duration<double>(adapter).count() / std::chrono::duration<double>(raw).count();
}
BENCHMARK(BM_AdapterOverRawRatio)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
