// The headless arena with 2 and 12 fighters: a whole frame (one physics step each, no
// drawing) against one bare Box2D step of the same world, taken right after the frame, so
// both see the same bodies, joints and contacts in the same state. The bare step keeps our
// contact filter (it decides which contacts exist) but not our listener, and nothing is
// delivered or synced: the ratio is the frame's whole cost over Box2D's own. Both are timed
// on the thread's CPU clock; the extra step per frame only makes the fight run faster.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>

#include "bench/ThreadClock.h"
#include "bench/AllocationCount.h"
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

void BM_ArenaFrameAgainstRawStep(benchmark::State& state) {
    int fighters = static_cast<int>(state.range(0));
    engine::EngineOptions options;
    options.realStep = kStep;
    engine::Engine e(options);
    buildFighters(e, fighters);
    e.runFrames(50);
    b2World& world = engine::PhysicsWorld::of(e).world();
    b2ContactListener* listener = world.GetContactManager().m_contactListener;
    using Clock = bench::ThreadClock;
    Clock::duration frameTime{}, rawTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        e.frame();
        auto t1 = Clock::now();
        world.SetContactListener(nullptr);
        world.Step(static_cast<float>(kStep), engine::PhysicsWorld::of(e).velocityIterations, engine::PhysicsWorld::of(e).positionIterations);
        auto t2 = Clock::now();
        world.SetContactListener(listener);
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
    std::size_t before = bench::allocationCount();
    for (auto _ : state) e.frame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(offscreen ? "offscreen 1280x720" : "null");
}
BENCHMARK(BM_ArenaFrameDrawn)->Args({2, 0})->Args({2, 1})->Args({12, 0})->Args({12, 1})->Unit(benchmark::kMillisecond);
