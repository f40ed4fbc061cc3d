#pragma once
// Timed routines: C++20 coroutines started on, and owned by, a component. A routine waits
// with co_await on one of the waits below; each wait names its time source so game time
// and real time cannot be confused. A routine ends when its owner's object is destroyed or
// deactivated, and is never resumed into a dead or inactive owner. A routine awaiting
// another goes on once that one ends, however it ends: finished (at once), stopped or gone
// with its owner (at the next routine pass, after the scheduler has seen it end).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/RoutinePool.h"

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineState;

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Routine };

// A handle to a started routine; stays valid (reading done()) after the routine ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool valid() const { return state_ != nullptr; }
    // True once the routine has finished or was stopped.
    bool done() const;
    const std::shared_ptr<RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

// The return type of every routine function: `Routine delayThing() { co_await ...; }`.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        // Frames come from the routine pool, so starting a routine does not allocate once
        // the pool holds enough blocks.
        static void* operator new(std::size_t size) { return RoutinePool::allocate(size); }
        static void operator delete(void* frame, std::size_t size) { RoutinePool::release(frame, size); }
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

struct RoutineState {
    Routine::Handle handle;
    RoutineScheduler* scheduler = nullptr;
    Ref<Component> owner;
    std::uint32_t ownerActivation = 0;  // the owner object's activation count at start
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    std::uint64_t suspendFrame = 0;
    // The routines waiting for this one to end, as a list through their nextWaiter (so a
    // wait allocates nothing); the list is let go when this routine ends.
    std::shared_ptr<RoutineState> firstWaiter;
    std::shared_ptr<RoutineState> nextWaiter;
    std::weak_ptr<RoutineState> self;
    bool done = false;
    bool killed = false;
    bool running = false;
};

// The waits. Each suspends the routine that awaits it.
struct WaitForSeconds {  // game seconds: scaled, frozen while the time scale is 0
    double seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {  // real seconds, independent of the time scale
    double seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {  // after all after-frame calls and drawing of this frame
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct NextFrame {  // the routine pass of the next frame
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Reads the real clock without suspending: `double now = co_await RealTimeNow{};`
struct RealTimeNow {
    double value = 0.0;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    double await_resume() const noexcept { return value; }
};

// Awaiting a handle waits for that routine to end; one that has already ended goes on at once.
struct RoutineAwaiter {
    std::shared_ptr<RoutineState> target;
    bool await_ready() const noexcept { return !target || target->done; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
inline RoutineAwaiter operator co_await(const RoutineHandle& handle) { return {handle.state()}; }

// Runs every routine of one engine.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts `routine` on `owner`: its first step runs now, up to its first wait.
    RoutineHandle start(Component& owner, Routine routine);
    void stop(const RoutineHandle& handle);
    void stopAll(const Component& owner);

    // Resumes routines whose time or next-frame wait is due.
    void runTimed(std::uint64_t frame, double gameTime, double realTime);
    // Resumes routines waiting for the end of this frame.
    void runEndOfFrame();
    // Ends every routine (scene teardown, engine shutdown).
    void killAll();

    std::size_t count() const { return routines_.size(); }
    // True while a routine's step is running.
    bool stepping() const { return steps_ > 0; }
    std::uint64_t frame() const { return frame_; }
    double gameTime() const { return gameTime_; }
    double realTime() const { return realTime_; }
    void setClocks(std::uint64_t frame, double gameTime, double realTime) {
        frame_ = frame;
        gameTime_ = gameTime;
        realTime_ = realTime;
    }

private:
    bool ownerAlive(const RoutineState& state) const;
    void resume(const std::shared_ptr<RoutineState>& state);
    void finish(const std::shared_ptr<RoutineState>& state);
    void kill(RoutineState& state);
    static std::shared_ptr<RoutineState> takeWaiter(RoutineState& state);
    void resumeWaitersOfStopped();
    void sweep();

    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::uint64_t frame_ = 0;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    int steps_ = 0;
    std::vector<std::shared_ptr<RoutineState>> endOfFrameDue_;
    // Routines whose awaited routine was stopped; they go on at the next routine pass.
    std::vector<std::shared_ptr<RoutineState>> waitersOfStopped_;
};

}  // namespace engine
