/*
 * Plays many bot fights as child processes of this same program and gathers them into one balance
 * table. The levels and output paths are checked first, then worker threads take jobs from a
 * shared counter, and each job runs one child in a scratch folder and reads its report back.
 * Results land in job order whatever order the children finish in, and are then grouped by level
 * and written out. A stop signal ends the children and leaves no table. The return value is 0 when
 * every run completed, 1 when some failed, and 2 when the setup or the writing failed.
 */
#include "app/BalanceRunner.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string_view>
#include <thread>

#include "app/BalanceFiles.h"
#include "app/BalancePlan.h"
#include "app/ChildGroup.h"
#include "app/ProgressBar.h"
#include "app/StopSignals.h"
#include "content/ModeList.h"
#include "engine/core/Log.h"
#include "frame/FirstRun.h"

namespace fs = std::filesystem;

namespace {
// On Linux this link names the running executable, so the children are the same build as the
// parent.
constexpr const char* kSelf = "/proc/self/exe";

// A fresh folder for the runs' data folders and reports, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp overwrites the X's in place, so it needs this writable string. If it fails, the
        // path stays empty, which runBalance checks.
        std::string pattern = (fs::temp_directory_path() / "splitfall-balance-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) path_ = made;
    }
    ~ScratchFolder() { remove(); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }
    void remove() {
        // The error code keeps a failed removal from throwing, as this also runs in the
        // destructor. Clearing the path makes a second call do nothing.
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
        path_.clear();
    }

private:
    fs::path path_;
};

std::string dateText(const engine::LocalDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::vector<std::string> childArgs(const Options& options, const BalanceJob& job, const fs::path& folder) {
    // The report and the data folder lie inside the job's own folder, so children running at the
    // same time do not share them.
    std::vector<std::string> args{"--headless", "--autoplay", "--until-outcome", "--renderer", "null",
                                  "--scene", job.level, "--seed", std::to_string(job.seed),
                                  "--frames", std::to_string(kBalanceRunFrames),
                                  "--report", (folder / "report.json").string(),
                                  "--data-dir", (folder / "data").string()};
    // The date is passed on only when one was given.
    if (options.date) {
        args.push_back("--date");
        args.push_back(dateText(*options.date));
    }
    return args;
}

// The text of the last error line the child wrote, or empty.
std::string lastError(const fs::path& stderrFile) {
    constexpr std::string_view kMark = "[error] ";
    std::ifstream in(stderrFile);
    std::string last;
    for (std::string line; std::getline(in, line);) {
        // Only a line that begins with the mark counts, and a later one replaces an earlier one.
        if (line.rfind(kMark, 0) == 0) last = line.substr(kMark.size());
    }
    return last;
}

struct Played {
    BalanceRun run;
    std::string childError;  // the failed child's last error line
};

// Plays one job in its own folder under `scratch`, which is removed afterwards.
Played play(const Options& options, const BalanceJob& job, std::size_t number, const fs::path& scratch,
            ChildGroup& children) {
    Played out;
    BalanceRun& run = out.run;
    run.level = job.level;
    run.index = job.index;
    run.seed = job.seed;
    // The number is the job's position in the work list, so no two jobs share a folder.
    fs::path folder = scratch / ("run-" + std::to_string(number));
    std::error_code ec;
    fs::create_directories(folder / "data", ec);
    ChildExit exit = children.run(kSelf, childArgs(options, job, folder), (folder / "stderr.txt").string());
    // A child ended by signal 11 is recorded as 139, the way shells report it; a child that never
    // started gets 127 below.
    run.exitCode = exit.signalled ? 128 + exit.code : exit.code;
    if (!exit.started) {
        run.failure = "not started";
        run.exitCode = 127;
    } else if (exit.signalled) {
        run.failure = "signal " + std::to_string(exit.code);
    } else if (exit.code != 0) {
        run.failure = "exit " + std::to_string(exit.code);
    } else {
        std::ifstream in(folder / "report.json");
        // Parsing without exceptions turns a missing or broken file into a discarded value, which
        // is not an object, so readBalanceReport records "no report".
        nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
        readBalanceReport(report, kFirstRunCoins, run);
    }
    // The error text must be read before the folder is removed, as the child's output lies in it.
    if (!run.completed()) out.childError = lastError(folder / "stderr.txt");
    fs::remove_all(folder, ec);
    return out;
}

int jobCount(const Options& options, std::size_t work) {
    // hardware_concurrency may return 0 when the count is unknown, and the clamp raises that to 1.
    // There are never more threads than jobs: 16 cores and 6 jobs give 6. The inner max keeps the
    // upper bound at 1 or more, as clamp requires.
    int jobs = options.balanceJobs > 0 ? options.balanceJobs : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(jobs, 1, static_cast<int>(std::max<std::size_t>(work, 1)));
}

// Plays every job in `order`, `jobs` at a time, until the children are stopped; the results
// in job order.
std::vector<Played> playAll(const Options& options, const std::vector<BalanceJob>& work,
                            const std::vector<std::size_t>& order, const fs::path& scratch, ChildGroup& children) {
    // Sized before the threads start, so workers write to separate slots without a lock and
    // nothing moves in memory.
    std::vector<Played> results(work.size());
    std::atomic<std::size_t> next{0};
    std::mutex progressLock;
    ProgressBar progress(stderr, static_cast<int>(work.size()), isatty(STDERR_FILENO) == 1);
    auto worker = [&] {
        // The atomic increment gives every position to one worker only. After a stop, jobs not yet
        // taken keep a default Played whose empty failure reads as completed, so results of a
        // stopped run must not be tabulated.
        for (std::size_t n = next++; n < order.size() && !children.stopped(); n = next++) {
            std::size_t i = order[n];
            {
                // The lock covers just the progress bar and is released before the child runs;
                // holding it through play would let only one job run at a time.
                std::lock_guard<std::mutex> hold(progressLock);
                progress.started(work[i].level);
            }
            results[i] = play(options, work[i], i, scratch, children);
            std::lock_guard<std::mutex> hold(progressLock);
            progress.finished(work[i].level);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < jobCount(options, work.size()); ++t) threads.emplace_back(worker);
    // The results may be read only after all workers have ended.
    for (std::thread& thread : threads) thread.join();
    progress.close();
    return results;
}

std::vector<BalanceRow> tabulateAll(const std::vector<std::string>& levels, const std::vector<Played>& played) {
    std::vector<BalanceRow> rows;
    for (const std::string& level : levels) {
        std::vector<BalanceRun> runs;
        for (const Played& each : played) {
            // Runs are picked by level name from the list in job order, so a row's runs stand by
            // index although they were played interleaved.
            if (each.run.level == level) runs.push_back(each.run);
        }
        rows.push_back(tabulate(level, std::move(runs)));
    }
    return rows;
}

void reportFailures(const std::vector<Played>& played) {
    for (const Played& each : played) {
        if (each.run.completed()) continue;
        std::string line = "Balance run " + std::to_string(each.run.index) + " of '" + each.run.level + "' (seed " +
                           std::to_string(each.run.seed) + ") failed: " + each.run.failure;
        // The child's own last error is added when it left one, since its folder is gone by now.
        engine::Log::warning(each.childError.empty() ? line : line + ": " + each.childError);
    }
}
}  // namespace

int runBalance(const Options& options) {
    std::string error;
    std::optional<std::vector<MODEINFO>> modes = loadModeList(error);
    // Either step may fail and leave its reason in `error`; both end in the same check.
    std::optional<std::vector<std::string>> levels =
        modes ? chooseLevels(modeLevels(*modes), options.balanceLevels, error) : std::nullopt;
    if (!levels) {
        engine::Log::error(error);
        return 2;
    }
    // Checked before the first fight, so a bad output name does not cost the whole run.
    if (!balanceFilesApart(options.balanceOut, error)) {
        engine::Log::error(error);
        return 2;
    }
    // A stop signal kills the running children; the scratch folder goes before this
    // process ends by that signal. Declared in this order, a signal held back until the end
    // acts after the folder has gone.
    ChildGroup children;
    // The handler holds a reference to `children`, which therefore has to be declared before it
    // and outlive it.
    StopSignals signals([&children](int) { children.stop(); });
    ScratchFolder scratch;
    if (scratch.path().empty()) {
        engine::Log::error("cannot make a temporary folder for the balance runs");
        return 2;
    }
    std::vector<BalanceJob> work = planJobs(*levels, options.balanceRuns, options.seed);
    std::vector<Played> played =
        playAll(options, work, playOrder(levels->size(), options.balanceRuns), scratch.path(), children);
    // Asked once all workers have joined; a nonzero result is the signal that arrived. The folder
    // is removed by hand because a process ended by a signal runs no destructors.
    if (int signal = signals.finish()) {
        children.stop();
        scratch.remove();
        engine::Log::error("Balance runs stopped by signal " + std::to_string(signal) + "; no table written");
        StopSignals::endBy(signal);
    }
    // Failed runs are warned about but do not prevent the table, which lists them in its last
    // column.
    reportFailures(played);
    BalanceSummary summary{options.seed, options.balanceRuns, kBalanceRunFrames, tabulateAll(*levels, played)};
    if (!writeBalanceFiles(options.balanceOut, summary, error)) {
        engine::Log::error(error);
        return 2;
    }
    bool failed = std::any_of(played.begin(), played.end(), [](const Played& each) { return !each.run.completed(); });
    engine::Log::info(cameraLine(summary));
    engine::Log::info("Balance table written to '" + options.balanceOut + "' and '" +
                      markdownPath(options.balanceOut).string() + "'.");
    return failed ? 1 : 0;
}
