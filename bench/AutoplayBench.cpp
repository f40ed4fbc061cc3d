// A whole headless fight with --autoplay, as the runner plays it: the player's fighter
// steered by the bot against the three enemies, drawn by the null renderer, no report or
// trace. Each iteration plays up to kMaxFrames frames from a fresh session (building it is not
// timed), to the end screen, and times its fight frames only (bench/FightFrame.h: released by the countdown, not
// paused, not yet won or lost), so the frozen mission panel, the countdown and the screens
// after the outcome do not flatter the figures. Counters: fight_frames (per run), how fast the
// fight frames go (fps) and how many times faster than real time that is, how many physics
// steps a fight frame takes (steps_per_frame, max_steps_in_a_frame), and how much of the time
// is Box2D's own step: the time b2World::Step reports in its profile (contact delivery, syncs,
// components, routines and the bot are the rest). Both timings are on the wall clock, since
// that is the clock Box2D's profile uses.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "bench/FightFrame.h"
#include "bench/TempDataFolder.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/NullBackend.h"

namespace {

// The three-enemy fight to play.
constexpr const char* kFightScene = "Fight";
constexpr int kMaxFrames = 3600;  // a minute of play at 60 frames a second
constexpr double kFrameSeconds = 1.0 / 60.0;

void BM_AutoplayFight(benchmark::State& state) {
    engine::Log::setEcho(false);
    bench::TempDataFolder data("autoplay");
    Options options;
    options.headless = true;
    options.autoplay = true;
    options.scene = kFightScene;
    options.frames = kMaxFrames;
    options.dt = kFrameSeconds;
    options.renderer = "null";
    options.dataDir = data.string();
    using Clock = std::chrono::steady_clock;
    Clock::duration fightTime{};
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
        for (int i = 0; i < kMaxFrames && !bench::fightOver(); ++i) {
            if (!bench::fightFrameNext()) {
                session->frame();
                continue;
            }
            std::uint64_t before = e.physicsSteps();
            auto start = Clock::now();
            session->frame();
            fightTime += Clock::now() - start;
            // The profile holds the last step of the frame; with a 1/60 s frame and a 0.02 s
            // step a frame takes at most one outside slow motion (max_steps_in_a_frame shows
            // it), so this counts nearly every step.
            std::uint64_t taken = e.physicsSteps() - before;
            mostSteps = std::max(mostSteps, static_cast<double>(taken));
            stepMs += world.GetProfile().step * static_cast<double>(taken);
            steps += static_cast<double>(taken);
            frames += 1.0;
        }
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    double seconds = std::chrono::duration<double>(fightTime).count();
    if (seconds <= 0.0 || frames <= 0.0) return;
    state.counters["fight_frames"] = frames / static_cast<double>(state.iterations());
    state.counters["fps"] = frames / seconds;
    state.counters["x_real_time"] = frames * kFrameSeconds / seconds;
    state.counters["box2d_share"] = stepMs / 1000.0 / seconds;
    state.counters["steps_per_frame"] = steps / frames;
    state.counters["max_steps_in_a_frame"] = mostSteps;
    state.SetLabel(kFightScene);
}
BENCHMARK(BM_AutoplayFight)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
