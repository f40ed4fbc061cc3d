#pragma once
// Feeds a recorded fight's input back, frame by frame, where the recording took it: before a
// frame what was queued before it (axes, keys, pointers, wheel turns, app events between
// frames, a window's frame step), and while the frame reads its input what the runner's
// script fed then (its pointers, clicks and app events), in the recorded order.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/AppEvent.h"
#include "app/ReplayFile.h"
#include "engine/core/Math.h"

namespace engine {
class InputSystem;
}
class ReplayClock;

class ReplayPlayback {
public:
    explicit ReplayPlayback(const std::vector<ReplayEvent>& events) : events_(events) {}
    // Recorded pointer positions are multiplied by this (a screen of another size than the recording's).
    void setPointerScale(engine::Vec2 scale) { scale_ = scale; }

    // Before frame `frame` (from 1, in order); `clock` is set to the frame's recorded reading
    // when the recording had a window's clock. App events go to `app`.
    void beforeFrame(std::uint32_t frame, engine::InputSystem& input, ReplayClock* clock,
                     const std::function<void(AppEvent)>& app);
    // While that frame reads its input.
    void duringInput(engine::InputSystem& input, const std::function<void(const std::string&)>& click,
                     const std::function<void(AppEvent)>& app);

private:
    void feedPointer(engine::InputSystem& input, const ReplayEvent& e) const;

    const std::vector<ReplayEvent>& events_;
    engine::Vec2 scale_{1.0f, 1.0f};
    std::size_t next_ = 0;   // the first event after the current frame's
    std::size_t begin_ = 0;  // the current frame's first event
    std::int64_t step_ = 0;
    std::int64_t ticks_ = 0;
};
