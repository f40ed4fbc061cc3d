// Cost of the device store: a save of 1 and of 20 changed keys (each save is one durable
// commit), a read, and opening a store of a typical size. Set SPLITFALL_BENCH_DIR to
// measure on another disk than the temporary folder's.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlayerPrefs.h"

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

}  // namespace
