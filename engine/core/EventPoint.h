#pragma once
// A listener the engine calls at the frame's event points, where events queued by the game
// are delivered: after the input hooks, after each physics step (its collision and trigger
// calls done), after the per-frame calls, after the timed routines, after the after-frame
// calls and after the end-of-frame routines. Never inside a physics call.
namespace engine {

class EventPoint {
public:
    virtual ~EventPoint() = default;
    virtual void deliverEvents() = 0;
};

}  // namespace engine
