// Replays: what recording costs a fight frame (heap allocations, bytes), and how long seeking
// into a 60 s fight takes (a replay simulated from its start with drawing off).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/GameSession.h"
#include "app/ReplayFolder.h"
#include "app/ReplayRecorder.h"
#include "bench/AllocationCount.h"
#include "bench/FightFrame.h"
#include "bench/TempDataFolder.h"
#include "engine/core/Log.h"

namespace {

// Scene, seed and date are constants, so both benchmarks set up the same bot fight and differ just
// in what the caller passes. `frames` is stored as the option and also read back by the callers as
// their loop bound.
Options fightOptions(const std::string& dataDir, int frames) {
    Options options;
    options.headless = true;
    options.autoplay = true;
    options.seed = 7;
    options.scene = "Classic_5";
    options.frames = frames;
    options.dataDir = dataDir;
    options.date = engine::LocalDate{2027, 1, 1};
    return options;
}

// A second recorder reads every fight frame's input beside the session's own, and only its
// calls are counted.
void BM_ReplayRecordingAllocations(benchmark::State& state) {
    engine::Log::setEcho(false);
    for (auto _ : state) {
        bench::TempDataFolder data("replay-rec");
        Options options = fightOptions(data.string(), 3600);
        GameSession session(options, true, nullptr);
        ReplayRecorder recorder;
        ReplayHeader header;
        header.name = "bench.sfr";
        header.scene = options.scene;
        // This recorder gets a "bench" path of its own inside the temporary folder, which goes
        // away with `data`.
        recorder.begin(header, std::filesystem::path(data.string()) / "bench", 0);
        std::size_t allocations = 0;
        std::size_t frames = 0;
        // Taken after begin(), so whatever that call has already recorded stays out of the
        // per-frame figure.
        std::size_t start = recorder.bytesRecorded();
        for (int i = 0; i < options.frames && !bench::fightOver(); ++i) {
            // Asked before the frame runs, since the frame can itself end the fight; the deciding
            // frame is then still counted.
            bool fighting = bench::fightFrameNext();
            session.frame();
            if (!fighting) continue;
            // Read after session.frame(), so the allocations of the game and of the session's own
            // recording fall outside the difference.
            std::size_t before = bench::allocationCount();
            recorder.captureFrame(session.engine().time().frameCount(), session.input(), true, std::nullopt);
            allocations += bench::allocationCount() - before;
            ++frames;
        }
        state.counters["fight_frames"] = static_cast<double>(frames);
        state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
        // 600 frames are 10 s at 60 frames a second: 1800 bytes over 1200 fight frames give 900.
        state.counters["event_bytes_per_10s"] =
            frames ? static_cast<double>(recorder.bytesRecorded() - start) * 600.0 / static_cast<double>(frames) : 0.0;
        session.finish(options.frames);
        // Each entry overwrites the same counter, so with several replays the last one listed is
        // reported.
        for (const replays::Entry& e : replays::list(replays::folderIn(data.string()))) {
            state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(e.path));
        }
    }
}
BENCHMARK(BM_ReplayRecordingAllocations)->Unit(benchmark::kMillisecond)->Iterations(1);

// Records 3600 frames of a bot fight (60 s), then times playing the replay through from its
// start with no drawing, as the viewer's seek does.
void BM_ReplaySeekSixtySeconds(benchmark::State& state) {
    engine::Log::setEcho(false);
    bench::TempDataFolder data("replay-seek");
    Options options = fightOptions(data.string(), 3600);
    {
        GameSession session(options, true, nullptr);
        // There is no stop at the fight's end here: all 3600 frames run, which keeps the replay's
        // length independent of who wins when. The enclosing block then destroys this session
        // before any replaying one is built.
        for (int i = 0; i < options.frames; ++i) session.frame();
        session.finish(options.frames);
    }
    std::vector<replays::Entry> files = replays::list(replays::folderIn(data.string()));
    // front() below needs at least one entry.
    if (files.empty()) return state.SkipWithError("no replay was recorded");
    Options replay;
    replay.headless = true;
    replay.replayFile = files.front().path.string();
    for (auto _ : state) {
        // The clock starts before the session is built, so loading the replay counts as part of
        // the seek; the session's destruction comes after the time is taken and does not.
        auto start = std::chrono::steady_clock::now();
        GameSession session(replay, true, nullptr);
        for (std::uint32_t i = 0; i < session.replay()->ending.frames; ++i) session.frame();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // UseManualTime() on the registration makes this value the reported time.
        state.SetIterationTime(seconds);
        state.counters["frames"] = session.replay()->ending.frames;
    }
}
BENCHMARK(BM_ReplaySeekSixtySeconds)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
