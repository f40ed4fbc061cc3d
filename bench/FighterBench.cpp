// The headless arena with 2 and 12 fighters: a whole frame (one physics step each, no
// drawing) against stepping a copy of the same bodies, shapes and joints with Box2D alone.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <map>

#include "content/Arena.h"
#include "content/ArenaScenes.h"
#include "content/CombatTemplates.h"
#include "content/FighterTemplate.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Renderer.h"
#include "frame/Vocabulary.h"

namespace {

constexpr double kStep = 0.02;  // one physics step per frame

void addCamera(engine::Engine& e) {
    engine::GameObject* o = e.createObject("Main Camera");
    o->addComponent<engine::Camera>()->setOrthographicSize(11.0f);
}

void buildFighters(engine::Engine& e, int count) {
    registerVocabulary(e);
    registerCombatTemplates(e);
    e.beginConstruction();
    addCamera(e);
    buildArena(e);
    for (int i = 0; i < count; ++i) {
        float x = -9.0f + 18.0f * static_cast<float>(i % 6) / 5.0f;
        float y = i < 6 ? -4.0f : 3.8f;
        FighterSettings settings = i == 0 ? playerFighter() : opponentFighter(FighterControl::Idle);
        settings.name += std::to_string(i);
        buildFighter(e, settings, {x, y});
    }
    e.endConstruction();
    engine::PhysicsWorld::of(e).world().SetAllowSleeping(false);
}

// Copies every body, fixture, weld and hinge of `from` into `to`, which has no filter or
// listener of ours.
void cloneWorld(b2World& from, b2World& to) {
    std::map<b2Body*, b2Body*> map;
    to.SetAllowSleeping(false);
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.gravityScale = b->GetGravityScale();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.bullet = b->IsBullet();
        b2Body* copy = to.CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.isSensor = f->IsSensor();
            copy->CreateFixture(&fd);
        }
        b2MassData mass;
        b->GetMassData(&mass);
        copy->SetMassData(&mass);
        map[b] = copy;
    }
    for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) {
        if (j->GetType() == e_weldJoint) {
            auto* w = static_cast<b2WeldJoint*>(j);
            b2WeldJointDef def;
            def.bodyA = map[w->GetBodyA()];
            def.bodyB = map[w->GetBodyB()];
            def.localAnchorA = w->GetLocalAnchorA();
            def.localAnchorB = w->GetLocalAnchorB();
            def.referenceAngle = w->GetReferenceAngle();
            def.stiffness = w->GetStiffness();
            def.damping = w->GetDamping();
            to.CreateJoint(&def);
        } else if (j->GetType() == e_revoluteJoint) {
            auto* r = static_cast<b2RevoluteJoint*>(j);
            b2RevoluteJointDef def;
            def.bodyA = map[r->GetBodyA()];
            def.bodyB = map[r->GetBodyB()];
            def.localAnchorA = r->GetLocalAnchorA();
            def.localAnchorB = r->GetLocalAnchorB();
            def.referenceAngle = r->GetReferenceAngle();
            def.enableLimit = r->IsLimitEnabled();
            def.lowerAngle = r->GetLowerLimit();
            def.upperAngle = r->GetUpperLimit();
            to.CreateJoint(&def);
        }
    }
}

void BM_ArenaFrameAgainstRawStep(benchmark::State& state) {
    int fighters = static_cast<int>(state.range(0));
    engine::EngineOptions options;
    options.realStep = kStep;
    engine::Engine e(options);
    buildFighters(e, fighters);
    e.runFrames(50);
    b2World raw(engine::PhysicsWorld::of(e).world().GetGravity());
    cloneWorld(engine::PhysicsWorld::of(e).world(), raw);
    for (int i = 0; i < 50; ++i) raw.Step(static_cast<float>(kStep), 8, 3);
    using Clock = std::chrono::steady_clock;
    Clock::duration frameTime{}, rawTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        e.frame();
        auto t1 = Clock::now();
        raw.Step(static_cast<float>(kStep), 8, 3);
        auto t2 = Clock::now();
        frameTime += t1 - t0;
        rawTime += t2 - t1;
    }
    double frameSeconds = std::chrono::duration<double>(frameTime).count();
    state.counters["frame_us"] = frameSeconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["fps"] = static_cast<double>(state.iterations()) / frameSeconds;
    state.counters["ratio"] = frameSeconds / std::chrono::duration<double>(rawTime).count();
    state.counters["bodies"] = static_cast<double>(engine::PhysicsWorld::of(e).bodyCount());
}
BENCHMARK(BM_ArenaFrameAgainstRawStep)->Arg(2)->Arg(12)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace

// Frames per second of the headless arena with drawing: the null path (collect and sort
// only) and the offscreen 1280 x 720 picture.
void BM_ArenaFrameDrawn(benchmark::State& state) {
    int fighters = static_cast<int>(state.range(0));
    bool offscreen = state.range(1) != 0;
    engine::EngineOptions options;
    options.realStep = 1.0 / 60.0;
    engine::Engine e(options);
    buildFighters(e, fighters);
    std::unique_ptr<engine::RenderBackend> backend;
    if (offscreen) {
        backend = std::make_unique<engine::OffscreenBackend>(engine::OutputSize{1280, 720});
    } else {
        backend = std::make_unique<engine::NullBackend>(engine::OutputSize{1280, 720});
    }
    engine::Renderer renderer(e, *backend);
    e.addDrawHook([&] { renderer.drawFrame(); });
    e.runFrames(30);
    for (auto _ : state) e.frame();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(offscreen ? "offscreen 1280x720" : "null");
}
BENCHMARK(BM_ArenaFrameDrawn)->Args({2, 0})->Args({2, 1})->Args({12, 0})->Args({12, 1})->Unit(benchmark::kMillisecond);
