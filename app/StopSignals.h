#pragma once
// Catches the signals that ask a program to stop (SIGINT, SIGTERM, SIGHUP; those the program
// was started ignoring stay ignored) while a long piece of work runs. From construction they
// are blocked in the constructing thread and every thread it starts afterwards, and a
// watcher thread waits for them: the first one is handed to `onStop` on the watcher's thread,
// so the work can be ended in an orderly way. finish() ends the watching and says which
// signal came, if any; the signals stay blocked (held back) until the object goes, so a
// signal arriving after finish() acts only once the caller has cleaned up.
#include <signal.h>

#include <atomic>
#include <functional>
#include <thread>

class StopSignals {
public:
    explicit StopSignals(std::function<void(int)> onStop);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Ends the watching; the signal that came (also one still held back), or 0.
    int finish();

    // Ends the process by `signal` as its default action would, so whoever started it sees
    // how it ended.
    [[noreturn]] static void endBy(int signal);

private:
    void watch();

    std::function<void(int)> onStop_;
    sigset_t watched_;
    sigset_t previousMask_;
    std::atomic<bool> done_{false};
    std::atomic<int> caught_{0};
    std::thread watcher_;
};
