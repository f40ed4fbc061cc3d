#pragma once
// The engine's process-wide state (the object table, the routine pool, the log, the store
// door) has no locks: it belongs to the thread that first uses it, the main thread. Each
// holder checks the calling thread where it allocates. A call from another thread would
// corrupt the state unseen, so it is reported on standard error and the process stops.
// A child made by fork starts over: its one thread owns the state it inherited.
namespace engine {

namespace owner_thread {
// Set on the owning thread once it has claimed the state: the check is one flag read.
extern constinit thread_local bool claimed;
void claimOrStop(const char* holder);
}  // namespace owner_thread

// Stops the process with a line naming `holder` (such as "The log") unless the calling
// thread owns the process-wide state; the first caller becomes the owner.
inline void checkOwnerThread(const char* holder) {
    if (!owner_thread::claimed) owner_thread::claimOrStop(holder);
}

}  // namespace engine
