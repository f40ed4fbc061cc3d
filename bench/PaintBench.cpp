// Cost of painting the game's own screens at 1280x720 with the offscreen software renderer
// (the path of screenshots and CI): a bot fight, the idle main menu and the menu walked
// through its panels (their show and hide animations), each played headless from a fresh
// profile. Only the backend's render call is timed, on the thread's CPU clock,
// frame by frame; the counters give the median, the 99th percentile and the worst frame in
// milliseconds. Targets: a fight at most 1.5 ms p50; the menu at most 8 ms p50, 20 ms p99.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "bench/ThreadClock.h"
#include "engine/core/Log.h"
#include "engine/render/OffscreenBackend.h"

namespace {

constexpr int kWarmFrames = 120;   // the scene's first frames (fonts, text rasters) are not counted
constexpr int kTimedFrames = 900;  // fifteen seconds at 60 frames a second

struct DataFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("splitfall-paint-bench-" + std::to_string(::getpid()));
    DataFolder() { std::filesystem::create_directories(path); }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The offscreen backend with each render call timed.
class TimedBackend : public engine::RenderBackend {
public:
    explicit TimedBackend(std::vector<double>& millis) : inner_({1280, 720}), millis_(millis) {}
    engine::OutputSize outputSize() const override { return inner_.outputSize(); }
    void render(const engine::DrawList& list, const engine::CameraView& view) override {
        auto start = bench::ThreadClock::now();
        inner_.render(list, view);
        millis_.push_back(std::chrono::duration<double, std::milli>(bench::ThreadClock::now() - start).count());
    }
    bool savePng(const std::string& path) override { return inner_.savePng(path); }

private:
    engine::OffscreenBackend inner_;
    std::vector<double>& millis_;
};

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

void paintScene(benchmark::State& state, const char* scene, bool autoplay, const char* input = nullptr) {
    engine::Log::setEcho(false);
    std::vector<double> timed;
    for (auto _ : state) {
        state.PauseTiming();
        DataFolder data;
        Options options;
        options.headless = true;
        options.autoplay = autoplay;
        options.scene = scene;
        options.frames = kWarmFrames + kTimedFrames;
        options.renderer = "offscreen";
        options.dataDir = data.path.string();
        if (input) {
            options.inputFile = (data.path / "input.json").string();
            std::ofstream(options.inputFile) << input;
        }
        std::vector<double> millis;
        auto session = std::make_unique<GameSession>(options, true, std::make_unique<TimedBackend>(millis));
        if (!session->ok()) {
            state.SkipWithError("the scene did not start");
            break;
        }
        state.ResumeTiming();
        for (int i = 0; i < options.frames; ++i) session->frame();
        state.PauseTiming();
        session.reset();
        if (millis.size() > static_cast<std::size_t>(kWarmFrames)) timed.insert(timed.end(), millis.begin() + kWarmFrames, millis.end());
        state.ResumeTiming();
    }
    state.counters["paint_p50_ms"] = percentile(timed, 0.5);
    state.counters["paint_p99_ms"] = percentile(timed, 0.99);
    state.counters["paint_worst_ms"] = timed.empty() ? 0.0 : *std::max_element(timed.begin(), timed.end());
    state.counters["frames"] = static_cast<double>(timed.size());
    state.SetLabel(scene);
}

void BM_PaintFight720p(benchmark::State& state) { paintScene(state, "Fight", true); }
BENCHMARK(BM_PaintFight720p)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PaintClassic15Fight720p(benchmark::State& state) { paintScene(state, "Classic_15", true); }
BENCHMARK(BM_PaintClassic15Fight720p)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PaintMainMenu720p(benchmark::State& state) { paintScene(state, "MainMenu", false); }
BENCHMARK(BM_PaintMainMenu720p)->Iterations(1)->Unit(benchmark::kMillisecond);

// The daily reward closed, the options and boosters panels opened and closed, the daily
// reward opened again.
constexpr const char* kMenuWalk = R"([{"frame": 150, "click": "btnCloseDaily"}, {"frame": 240, "click": "btnOptions"},
    {"frame": 360, "click": "btnOptionsBack"}, {"frame": 450, "click": "btnBoosters"}, {"frame": 570, "key": "Escape"},
    {"frame": 660, "click": "btnDaily"}, {"frame": 800, "click": "btnCloseDaily"}])";

void BM_PaintMenuWalk720p(benchmark::State& state) { paintScene(state, "MainMenu", false, kMenuWalk); }
BENCHMARK(BM_PaintMenuWalk720p)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
