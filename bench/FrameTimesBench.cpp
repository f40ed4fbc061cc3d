// The CPU time of a fight frame, as the phone's frame budget sees it: whole headless runs of a
// level with --autoplay and the null renderer, one per iteration (seeds 1, 2, ...), each from a
// fresh session and data folder, until the outcome or kMaxFrames. Only fight frames are timed
// (bench/FightFrame.h: released by the countdown, not paused, not yet won or lost; the frame
// that decides the fight counts); each is timed around GameSession::frame() on the thread's
// CPU clock (bench/ThreadClock.h), so time the thread spends descheduled is left out but
// anything the frame does itself (Box2D, our components, the bot, the store's saves) is in.
// Counters: p50_ms, p99_ms and worst_ms over every fight frame of every run, fight_frames,
// and steps_per_frame (physics steps per fight frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/GameSession.h"
#include "bench/FightFrame.h"
#include "bench/TempDataFolder.h"
#include "bench/ThreadClock.h"
#include "engine/core/Log.h"
#include "engine/render/NullBackend.h"

namespace {

constexpr int kMaxFrames = 11700;  // 195 s at 60 frames a second, as the balance runs allow
constexpr int kRuns = 5;

// The value below which `share` of the sorted times lie (nearest rank).
double percentile(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) return 0.0;
    auto rank = static_cast<std::size_t>(share * static_cast<double>(sorted.size()));
    return sorted[std::min(rank, sorted.size() - 1)];
}

void BM_FightFrameTimes(benchmark::State& state, const char* scene) {
    engine::Log::setEcho(false);
    std::vector<double> fightMs;
    std::uint64_t steps = 0;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        bench::TempDataFolder data("frame-times");
        Options options;
        options.headless = true;
        options.autoplay = true;
        options.scene = scene;
        options.frames = kMaxFrames;
        options.seed = ++seed;
        options.renderer = "null";
        options.dataDir = data.string();
        auto session = std::make_unique<GameSession>(
            options, true, std::make_unique<engine::NullBackend>(engine::OutputSize{1280, 720}));
        if (!session->ok()) {
            state.SkipWithError("the level did not start");
            break;
        }
        engine::Engine& e = session->engine();
        for (int i = 0; i < kMaxFrames && !bench::fightOver(); ++i) {
            bool fight = bench::fightFrameNext();
            std::uint64_t before = e.physicsSteps();
            auto start = bench::ThreadClock::now();
            session->frame();
            auto took = bench::ThreadClock::now() - start;
            if (!fight) continue;
            fightMs.push_back(std::chrono::duration<double, std::milli>(took).count());
            steps += e.physicsSteps() - before;
        }
        session.reset();
    }
    std::sort(fightMs.begin(), fightMs.end());
    state.counters["fight_frames"] = static_cast<double>(fightMs.size());
    state.counters["p50_ms"] = percentile(fightMs, 0.50);
    state.counters["p99_ms"] = percentile(fightMs, 0.99);
    state.counters["worst_ms"] = fightMs.empty() ? 0.0 : fightMs.back();
    state.counters["steps_per_frame"] = fightMs.empty() ? 0.0 : static_cast<double>(steps) / static_cast<double>(fightMs.size());
    state.SetLabel(scene);
}
BENCHMARK_CAPTURE(BM_FightFrameTimes, Foundry_10, "Foundry_10")->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FightFrameTimes, Classic_15, "Classic_15")->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FightFrameTimes, EndlessMode, "EndlessMode")->Iterations(kRuns)->Unit(benchmark::kMillisecond);

}  // namespace
