#pragma once
// The engine's process-wide state (the object table, the routine pool, the log, the store
// door) has no locks: it belongs to the thread that first uses it, the main thread. Each
// holder checks the calling thread where it allocates. A call from another thread would
// corrupt the state unseen, so it is reported on standard error and the process stops.
// A child made by fork starts over: its one thread owns the state it inherited.
namespace engine {

// Stops the process with a line naming `holder` (such as "The log") unless the calling
// thread owns the process-wide state; the first caller becomes the owner.
void checkOwnerThread(const char* holder);

}  // namespace engine
