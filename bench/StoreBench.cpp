// Cost of the device store: a save of 1 and of 20 changed keys (each save is one durable
// commit), a read, opening a store of a typical size, and what the saves of kills cost the
// frames of a fight. Set SPLITFALL_BENCH_DIR to measure on another disk than the temporary
// folder's.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/GameSession.h"
#include "bench/ThreadClock.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/NullBackend.h"
#include "frame/BadLogic.h"
#include "frame/CoinManager.h"
#include "modes/GUIManager.h"

using engine::KeyValueStore;
using engine::StoreJournal;

namespace {

constexpr int kTypicalKeys = 150;  // fixed keys plus levels and missions of a few modes

class BenchFolder {
public:
    BenchFolder() {
        const char* base = std::getenv("SPLITFALL_BENCH_DIR");
        std::filesystem::path root = base != nullptr ? base : std::filesystem::temp_directory_path().string();
        std::string pattern = (root / "splitfall-bench-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) path_ = made;
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void fillTypically(KeyValueStore& store) {
    for (int i = 0; i < kTypicalKeys; ++i) store.setInt("Classic" + std::to_string(i), 4);
    store.setString("MODE_CONTINUE", "Classic");
    store.setFloat("GAMESPEED", 1.0f);
    store.save();
}

void BM_Save(benchmark::State& state, StoreJournal journal) {
    engine::Log::setEcho(false);
    const int changed = static_cast<int>(state.range(0));
    BenchFolder folder;
    KeyValueStore store(folder.path(), {.journal = journal});
    fillTypically(store);
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (int k = 0; k < changed; ++k) store.setInt("Classic" + std::to_string(k), value);
        if (!store.save()) state.SkipWithError("save failed");
    }
}
// The chosen setting, and the rollback journal it was weighed against (both sync fully).
BENCHMARK_CAPTURE(BM_Save, wal_full, StoreJournal::Wal)
    ->ArgName("keys")->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Save, rollback_full, StoreJournal::Rollback)
    ->ArgName("keys")->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What a kill's save costs the thread that makes it, on that thread's CPU clock: the coins
// written and saved through the game's door, as a kill's payment does.
void BM_KillSaveCpu(benchmark::State& state) {
    engine::Log::setEcho(false);
    BenchFolder folder;
    KeyValueStore store(folder.path());
    fillTypically(store);
    engine::PlayerPrefs::Install(&store);
    int coins = 300;
    for (auto _ : state) {
        auto start = bench::ThreadClock::now();
        engine::PlayerPrefs::SetInt("COIN", coins += 10);
        engine::PlayerPrefs::Save();
        state.SetIterationTime(std::chrono::duration<double>(bench::ThreadClock::now() - start).count());
    }
    engine::PlayerPrefs::Install(nullptr);
}
BENCHMARK(BM_KillSaveCpu)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A read through the facade the game uses, from a store of typical size.
void BM_Read(benchmark::State& state) {
    engine::Log::setEcho(false);
    BenchFolder folder;
    KeyValueStore store(folder.path());
    fillTypically(store);
    engine::PlayerPrefs::Install(&store);
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt("Classic77"));
    engine::PlayerPrefs::Install(nullptr);
}
BENCHMARK(BM_Read);

// Opening includes the checks that tell the file from a damaged or foreign one, and reading
// every value.
void BM_Open(benchmark::State& state) {
    engine::Log::setEcho(false);
    BenchFolder folder;
    {
        KeyValueStore store(folder.path());
        fillTypically(store);
    }
    for (auto _ : state) {
        KeyValueStore store(folder.path());
        benchmark::DoNotOptimize(store.entries().size());
    }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The main thread's CPU time of each frame of a bot fight, on the thread clock: the frames
// in which a kill paid coins (and saved them) against the fight's other frames (those that
// start with the fight running, up to its end). A kill frame that commits in the frame pays
// for the commit here, and on the wall clock for its sync too.
double percentileUs(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    return samples[index];
}

bool fightOver() {
    const GUIManager* match = GUIManager::Instance.get();
    return match && match->fightEnded;
}

void BM_KillFrameCpu(benchmark::State& state, const char* scene) {
    engine::Log::setEcho(false);
    constexpr int kFrames = 3600;
    std::vector<double> killFrames;
    std::vector<double> otherFrames;
    std::vector<double> killWall;  // the same kill frames on the wall clock: a sync waits there
    for (auto _ : state) {
        state.PauseTiming();
        BenchFolder folder;
        Options options;
        options.headless = true;
        options.autoplay = true;
        options.scene = scene;
        options.frames = kFrames;
        options.renderer = "null";
        options.dataDir = folder.path().string();
        auto session =
            std::make_unique<GameSession>(options, true, std::make_unique<engine::NullBackend>(engine::OutputSize{1280, 720}));
        if (!session->ok()) {
            state.SkipWithError("the fight did not start");
            break;
        }
        state.ResumeTiming();
        for (int i = 0; i < kFrames && !fightOver(); ++i) {
            const int coins = CoinManager::coin;
            const bool fighting = !BadLogic::pause;
            auto wallStart = std::chrono::steady_clock::now();
            auto start = bench::ThreadClock::now();
            session->frame();
            double us = std::chrono::duration<double, std::micro>(bench::ThreadClock::now() - start).count();
            double wallUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wallStart).count();
            if (CoinManager::coin != coins) {
                killFrames.push_back(us);
                killWall.push_back(wallUs);
            } else if (fighting) {
                otherFrames.push_back(us);
            }
        }
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["kill_frames"] = static_cast<double>(killFrames.size());
    state.counters["kill_p50_us"] = percentileUs(killFrames, 0.5);
    state.counters["kill_max_us"] = percentileUs(killFrames, 1.0);
    state.counters["kill_wall_p50_us"] = percentileUs(killWall, 0.5);
    state.counters["kill_wall_max_us"] = percentileUs(killWall, 1.0);
    state.counters["other_p50_us"] = percentileUs(otherFrames, 0.5);
    state.counters["other_p99_us"] = percentileUs(otherFrames, 0.99);
    state.SetLabel(scene);
}
BENCHMARK_CAPTURE(BM_KillFrameCpu, Fight, "Fight")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KillFrameCpu, Classic_15, "Classic_15")->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
