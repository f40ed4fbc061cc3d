/*
 * Collects stop signals with a blocked mask and sigtimedwait rather than a handler. The watcher
 * and finish() share done_ and caught_. The destructor runs finish() before it restores the old
 * mask.
 */
#include "app/StopSignals.h"

#include <pthread.h>
#include <unistd.h>

#include <ctime>

namespace {
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

bool ignored(int signal) {
    struct sigaction action {};
    return sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}
}  // namespace

StopSignals::StopSignals(std::function<void(int)> onStop) : onStop_(std::move(onStop)) {
    sigemptyset(&watched_);
    for (int signal : kStopSignals) {
        if (!ignored(signal)) sigaddset(&watched_, signal);
    }
    // Blocked before the thread starts, so the watcher inherits the mask; otherwise a signal could
    // reach it with its normal action.
    pthread_sigmask(SIG_BLOCK, &watched_, &previousMask_);
    watcher_ = std::thread([this] { watch(); });
}

StopSignals::~StopSignals() {
    finish();
    pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

// Waits in short slices so that finish() is never kept waiting long.
void StopSignals::watch() {
    constexpr timespec kSlice{0, 50'000'000};
    while (!done_) {
        int signal = sigtimedwait(&watched_, nullptr, &kSlice);
        if (signal <= 0) continue;
        caught_ = signal;
        if (onStop_) onStop_(signal);
        return;
    }
}

int StopSignals::finish() {
    done_ = true;
    if (watcher_.joinable()) watcher_.join();
    // A signal that came after the watcher's last wait is still pending; onStop_ is not called for
    // it.
    if (caught_ == 0) {
        constexpr timespec kNow{0, 0};
        int pending = sigtimedwait(&watched_, nullptr, &kNow);
        if (pending > 0) caught_ = pending;
    }
    return caught_;
}

void StopSignals::endBy(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    // If blocked, the signal waits for the unblock below; _exit is the fallback, giving 130 for
    // SIGINT (2).
    raise(signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    _exit(128 + signal);
}
