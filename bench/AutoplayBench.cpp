// A whole headless fight with --autoplay, as the runner plays it: the player's fighter
// steered by the bot against the three enemies, drawn by the null renderer, no report or
// trace. Each iteration plays kFightFrames frames from a fresh session (building it is not
// timed) and counts how fast the frames go, how many times faster than real time that is,
// and how much of it is Box2D's own step: the time b2World::Step reports in its profile
// (contact delivery, syncs, components, routines and the bot are the rest). Both timings
// are on the wall clock, since that is the clock Box2D's profile uses.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/NullBackend.h"

namespace {

// The three-enemy fight to play.
constexpr const char* kFightScene = "Fight";
constexpr int kFightFrames = 3600;  // a minute of play at 60 frames a second
constexpr double kFrameSeconds = 1.0 / 60.0;

struct DataFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("splitfall-autoplay-bench-" + std::to_string(::getpid()));
    DataFolder() { std::filesystem::create_directories(path); }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void BM_AutoplayFight(benchmark::State& state) {
    engine::Log::setEcho(false);
    DataFolder data;
    Options options;
    options.headless = true;
    options.autoplay = true;
    options.scene = kFightScene;
    options.frames = kFightFrames;
    options.dt = kFrameSeconds;
    options.renderer = "null";
    options.dataDir = data.path.string();
    using Clock = std::chrono::steady_clock;
    Clock::duration runTime{};
    double stepMs = 0.0;
    double frames = 0.0;
    double steps = 0.0;
    double mostSteps = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<GameSession>(
            options, true, std::make_unique<engine::NullBackend>(engine::OutputSize{1280, 720}));
        if (!session->ok()) {
            state.SkipWithError("the fight scene did not start");
            break;
        }
        engine::Engine& e = session->engine();
        b2World& world = engine::PhysicsWorld::of(e).world();
        state.ResumeTiming();
        auto start = Clock::now();
        for (int i = 0; i < kFightFrames; ++i) {
            std::uint64_t before = e.physicsSteps();
            session->frame();
            // The profile holds the last step of the frame; with a 1/60 s frame and a 0.02 s
            // step a frame takes at most one (max_steps_in_a_frame shows it), so this counts
            // every step.
            std::uint64_t taken = e.physicsSteps() - before;
            mostSteps = std::max(mostSteps, static_cast<double>(taken));
            stepMs += world.GetProfile().step * static_cast<double>(taken);
            steps += static_cast<double>(taken);
        }
        runTime += Clock::now() - start;
        frames += kFightFrames;
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    double seconds = std::chrono::duration<double>(runTime).count();
    if (seconds <= 0.0) return;
    state.counters["fps"] = frames / seconds;
    state.counters["x_real_time"] = frames * kFrameSeconds / seconds;
    state.counters["box2d_share"] = stepMs / 1000.0 / seconds;
    state.counters["steps_per_frame"] = steps / frames;
    state.counters["max_steps_in_a_frame"] = mostSteps;
    state.SetLabel(kFightScene);
}
BENCHMARK(BM_AutoplayFight)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
