/*
 * Drives coroutines through a shared RoutineState that both the scheduler and the coroutine's
 * promise point to. An awaited wait records its kind and end in that state and suspends; runTimed
 * and runEndOfFrame later pick the states that are due and pass them to resume. From there a
 * routine suspends again, reaches its end in finish, or is ended by kill. Ended states stay in the
 * list until sweep removes them, so walks over the list are not disturbed.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Slack for comparing accumulated clock values with a wait's end.
constexpr double kTimeEpsilon = 1e-6;

// Records a timed or frame wait on the awaiting routine. A routine already stopped stays
// suspended so the scheduler can end it without running further.
bool suspendOn(Routine::Handle h, WaitKind kind, double until) {
    RoutineState* state = h.promise().state;
    // No state means the scheduler has not started this coroutine, so it just stays suspended.
    if (!state) return true;
    state->wait = kind;
    state->until = until;
    // runTimed compares this with its own frame, so a wait never ends in the frame it began, even
    // one of zero seconds.
    state->suspendFrame = state->scheduler->frame();
    return true;
}
}  // namespace

bool RoutineHandle::done() const { return !state_ || state_->done; }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool WaitForSeconds::await_suspend(Routine::Handle h) {
    RoutineState* s = h.promise().state;
    // The end is an absolute clock value: 0.5 seconds awaited at game time 2.0 ends at 2.5.
    return suspendOn(h, WaitKind::GameSeconds, (s ? s->scheduler->gameTime() : 0.0) + seconds);
}

bool WaitForSecondsRealtime::await_suspend(Routine::Handle h) {
    RoutineState* s = h.promise().state;
    return suspendOn(h, WaitKind::RealSeconds, (s ? s->scheduler->realTime() : 0.0) + seconds);
}

bool WaitForEndOfFrame::await_suspend(Routine::Handle h) { return suspendOn(h, WaitKind::EndOfFrame, 0.0); }
bool NextFrame::await_suspend(Routine::Handle h) { return suspendOn(h, WaitKind::NextFrame, 0.0); }

bool RealTimeNow::await_suspend(Routine::Handle h) {
    RoutineState* s = h.promise().state;
    value = s ? s->scheduler->realTime() : 0.0;
    // Returning false continues the coroutine at once, and await_resume then hands over the value
    // just read.
    return false;
}

bool RoutineAwaiter::await_suspend(Routine::Handle h) {
    RoutineState* self = h.promise().state;
    if (!self) return true;
    // Returning true for a stopped routine keeps it suspended, so resume can destroy it.
    if (target->done) return self->killed;  // finished meanwhile: go on unless stopped
    self->wait = WaitKind::Routine;
    self->suspendFrame = self->scheduler->frame();
    // Waiters go on in the order they began to wait.
    std::shared_ptr<RoutineState>* last = &target->firstWaiter;
    while (*last) last = &(*last)->nextWaiter;
    *last = self->self.lock();
    return true;
}

RoutineScheduler::~RoutineScheduler() { killAll(); }

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    auto state = std::allocate_shared<RoutineState>(RoutinePoolAllocator<RoutineState>());
    state->handle = h;
    state->scheduler = this;
    state->owner = Ref<Component>(&owner);
    state->ownerActivation = owner.gameObject().deactivationCount();
    state->self = state;
    // The first step runs inside resume below, and its waits read the state through the promise,
    // so the state must be filled in and linked before that call.
    h.promise().state = state.get();
    routines_.push_back(state);
    resume(state);
    return RoutineHandle(state);
}

bool RoutineScheduler::ownerAlive(const RoutineState& state) const {
    Component* owner = state.owner.get();
    if (!owner) return false;
    const GameObject& object = owner->gameObject();
    // The count catches an object that was switched off and on again between two checks: it is
    // active now, but the routine belongs to its earlier activation.
    return object.activeInHierarchy() && object.deactivationCount() == state.ownerActivation;
}

void RoutineScheduler::resume(const std::shared_ptr<RoutineState>& state) {
    if (state->done || state->killed) return;
    if (!ownerAlive(*state)) {
        kill(*state);
        return;
    }
    state->wait = WaitKind::None;
    // While this is set, kill only marks the routine, because a coroutine may be destroyed only
    // when it is suspended. The mark is acted on after the step returns.
    state->running = true;
    ++steps_;
    state->handle.resume();
    --steps_;
    state->running = false;
    if (state->killed) {
        kill(*state);
        return;
    }
    if (state->handle.done()) finish(state);
}

void RoutineScheduler::finish(const std::shared_ptr<RoutineState>& state) {
    state->done = true;
    // The coroutine suspends at its final point instead of freeing itself, so its frame is
    // destroyed here.
    state->handle.destroy();
    state->handle = {};
    while (std::shared_ptr<RoutineState> waiter = takeWaiter(*state)) {
        if (waiter->wait == WaitKind::Routine) resume(waiter);
    }
}

std::shared_ptr<RoutineState> RoutineScheduler::takeWaiter(RoutineState& state) {
    std::shared_ptr<RoutineState> waiter = std::move(state.firstWaiter);
    // Unlinks the waiter from the list, leaving its link free for the next routine it awaits.
    if (waiter) state.firstWaiter = std::move(waiter->nextWaiter);
    return waiter;
}

void RoutineScheduler::kill(RoutineState& state) {
    state.killed = true;
    if (state.running || state.done) return;
    // Set before the frame is destroyed, so that a stop called from a destructor of the routine's
    // locals returns early.
    state.done = true;
    if (state.handle) {
        state.handle.destroy();
        state.handle = {};
    }
    // The waiters go on as after a finish, but not from inside this kill: kills come from
    // teardowns and from walks over the routine list.
    while (std::shared_ptr<RoutineState> waiter = takeWaiter(state)) waitersOfStopped_.push_back(std::move(waiter));
}

void RoutineScheduler::resumeWaitersOfStopped() {
    // Resuming one may stop more, which adds to the list.
    for (std::size_t i = 0; i < waitersOfStopped_.size(); ++i) {
        // A copy, since the vector may reallocate while the waiter runs; the loop uses an index
        // for the same reason.
        std::shared_ptr<RoutineState> waiter = waitersOfStopped_[i];
        if (waiter->wait == WaitKind::Routine) resume(waiter);
    }
    waitersOfStopped_.clear();
}

void RoutineScheduler::stop(const RoutineHandle& handle) {
    if (handle.state()) kill(*handle.state());
}

void RoutineScheduler::stopAll(const Component& owner) {
    for (const auto& state : routines_) {
        if (state->owner.get() == &owner) kill(*state);
    }
}

void RoutineScheduler::runTimed(std::uint64_t frame, double gameTime, double realTime) {
    setClocks(frame, gameTime, realTime);
    // Routines started during this pass lie beyond the count and have already run their first
    // step.
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        std::shared_ptr<RoutineState> state = routines_[i];
        if (state->done || state->killed || state->suspendFrame >= frame) continue;
        bool due = false;
        switch (state->wait) {
            case WaitKind::NextFrame: due = true; break;
            // The slack absorbs rounding: ten steps of 0.1 add up to slightly less than 1.0, yet a
            // wait until 1.0 is due.
            case WaitKind::GameSeconds: due = gameTime + kTimeEpsilon >= state->until; break;
            case WaitKind::RealSeconds: due = realTime + kTimeEpsilon >= state->until; break;
            default: break;
        }
        if (due) resume(state);
    }
    sweep();
}

void RoutineScheduler::runEndOfFrame() {
    // The list of due routines keeps its storage from frame to frame.
    std::vector<std::shared_ptr<RoutineState>> due = std::move(endOfFrameDue_);
    due.clear();
    for (const auto& state : routines_) {
        if (!state->done && !state->killed && state->wait == WaitKind::EndOfFrame) due.push_back(state);
    }
    for (const auto& state : due) {
        if (state->wait == WaitKind::EndOfFrame) resume(state);
    }
    due.clear();
    endOfFrameDue_ = std::move(due);
    sweep();
}

void RoutineScheduler::killAll() {
    // All are marked as killed before the sweep, so waiters released by these kills are not
    // resumed.
    for (const auto& state : routines_) kill(*state);
    sweep();
}

void RoutineScheduler::sweep() {
    for (const auto& state : routines_) {
        if (!state->done && !state->running && (state->killed || !ownerAlive(*state))) kill(*state);
    }
    // Must come after the loop above, as resumed waiters may start routines and grow the list, and
    // before the erase, so that those ending here are removed too.
    resumeWaitersOfStopped();
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::shared_ptr<RoutineState>& s) { return s->done; }),
                    routines_.end());
}

}  // namespace engine
