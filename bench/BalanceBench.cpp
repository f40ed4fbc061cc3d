// A whole balance run through the program, as a level designer starts it: every level of
// every mode, 5 bot-played runs each, once on all cores and once with --jobs 1, on the wall
// clock (the work is in child processes). The case's time is the run on all cores;
// `one_core_s` is the run with one job and `speed_up` how many times faster all cores are.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "app/ChildProcess.h"

namespace {

struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("splitfall-balance-bench-" + std::to_string(::getpid()));
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Seconds of one `splitfall --balance` with `jobs` jobs; negative when it did not exit 0.
double balanceSeconds(const ScratchFolder& scratch, int jobs) {
    auto start = std::chrono::steady_clock::now();
    ChildExit exit = runChild(SPLITFALL_BINARY,
                              {"--balance", "--runs", "5", "--jobs", std::to_string(jobs), "--out",
                               (scratch.path / ("balance-" + std::to_string(jobs) + ".json")).string()},
                              (scratch.path / "stderr.txt").string());
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    bool ok = exit.started && !exit.signalled && exit.code == 0;
    return ok ? took.count() : -1.0;
}

void BM_BalanceRunAllCoresAgainstOne(benchmark::State& state) {
    ScratchFolder scratch;
    int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    double all = 0.0;
    double one = 0.0;
    for (auto _ : state) {
        all = balanceSeconds(scratch, cores);
        one = balanceSeconds(scratch, 1);
        if (all < 0.0 || one < 0.0) {
            state.SkipWithError("splitfall --balance did not exit 0");
            break;
        }
        state.SetIterationTime(all);
    }
    state.counters["cores"] = cores;
    state.counters["all_cores_s"] = all;
    state.counters["one_core_s"] = one;
    state.counters["speed_up"] = all > 0.0 ? one / all : 0.0;
}
BENCHMARK(BM_BalanceRunAllCoresAgainstOne)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
