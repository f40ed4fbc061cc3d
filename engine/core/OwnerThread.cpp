#include "engine/core/OwnerThread.h"

#include <pthread.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace engine::owner_thread {

constinit thread_local bool claimed = false;

namespace {

std::atomic<std::thread::id> owner;  // no thread's id until the first use

// A child's one thread is the one that forked: it owns the state the child inherited.
void ownInChild() {
    owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    claimed = true;
}

}  // namespace

void claimOrStop(const char* holder) {
    static const bool forkHandled = pthread_atfork(nullptr, nullptr, ownInChild) == 0;
    (void)forkHandled;
    std::thread::id self = std::this_thread::get_id();
    std::thread::id none;
    if (owner.compare_exchange_strong(none, self) || none == self) {
        claimed = true;
        return;
    }
    // Not through the log: the log is one of the holders, and this thread may not use it.
    std::fprintf(stderr,
                 "[error] %s was used from a thread that does not own the engine's state; only the thread "
                 "that first used it (the main thread) may. Hand the work to that thread instead. Stopping.\n",
                 holder);
    std::abort();
}

}  // namespace engine::owner_thread
