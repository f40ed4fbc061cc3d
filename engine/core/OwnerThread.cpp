#include "engine/core/OwnerThread.h"

#include <pthread.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

std::atomic<std::thread::id> owner;  // no thread's id until the first use

void forgetOwnerInChild() { owner.store(std::thread::id(), std::memory_order_relaxed); }

bool claim(std::thread::id self) {
    static const bool forkHandled = pthread_atfork(nullptr, nullptr, forgetOwnerInChild) == 0;
    (void)forkHandled;
    std::thread::id none;
    return owner.compare_exchange_strong(none, self) || none == self;
}

}  // namespace

void checkOwnerThread(const char* holder) {
    std::thread::id self = std::this_thread::get_id();
    std::thread::id current = owner.load(std::memory_order_relaxed);
    if (current == self) return;
    if (current == std::thread::id() && claim(self)) return;
    // Not through the log: the log is one of the holders, and this thread may not use it.
    std::fprintf(stderr,
                 "[error] %s was used from a thread that does not own the engine's state; only the thread "
                 "that first used it (the main thread) may. Hand the work to that thread instead. Stopping.\n",
                 holder);
    std::abort();
}

}  // namespace engine
