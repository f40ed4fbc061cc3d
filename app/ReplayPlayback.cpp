/*
 * Plays events back through a window, begin_ to next_, over the event list. beforeFrame moves the
 * window to its frame and feeds what came before that frame; duringInput then goes over the same
 * window for the rest, so it must follow beforeFrame. The list is held by reference and has to
 * outlive the playback.
 */
#include "app/ReplayPlayback.h"

#include "app/ReplayClock.h"
#include "engine/input/InputSystem.h"

void ReplayPlayback::feedPointer(engine::InputSystem& input, const ReplayEvent& e) const {
    engine::Vec2 at{e.x * scale_.x, e.y * scale_.y};
    switch (static_cast<engine::PointerPhase>(e.index)) {
        case engine::PointerPhase::Down: input.pointerDown(e.id, at); break;
        case engine::PointerPhase::Move: input.pointerMove(e.id, at); break;
        case engine::PointerPhase::Up: input.pointerUp(e.id, at); break;
        case engine::PointerPhase::Cancel: input.pointerCancel(e.id, at); break;
    }
}

// Call it for each frame, even one without events: the clock advances here, and events of a frame
// passed over are dropped, FrameTime changes included.
void ReplayPlayback::beforeFrame(std::uint32_t frame, engine::InputSystem& input, ReplayClock* clock,
                                 const std::function<void(AppEvent)>& app) {
    while (next_ < events_.size() && events_[next_].frame < frame) ++next_;
    begin_ = next_;
    while (next_ < events_.size() && events_[next_].frame == frame) ++next_;
    for (std::size_t i = begin_; i < next_; ++i) {
        const ReplayEvent& e = events_[i];
        switch (e.kind) {
            case ReplayEvent::Kind::FrameTime: step_ += e.ticks; break;
            case ReplayEvent::Kind::Axis: input.setAxisOverride(kReplayAxes[e.index], e.value); break;
            case ReplayEvent::Kind::Key: input.pressKey(e.name); break;
            case ReplayEvent::Kind::Pointer:
                if (!e.late) feedPointer(input, e);
                break;
            case ReplayEvent::Kind::Wheel: input.scrollWheel({e.x, e.y}); break;
            case ReplayEvent::Kind::App:
                if (!e.late && app) app(static_cast<AppEvent>(e.index));
                break;
            // Left for duringInput, like the late pointers and app events.
            case ReplayEvent::Kind::Click: break;
        }
    }
    // step_ carries over from frame to frame, since only changes are recorded. Changes of 167 in
    // frame 1 and 1 in frame 3 give steps 167, 167, 168 and readings 167, 334, 502.
    ticks_ += step_;
    if (clock) clock->set(ticks_);
}

void ReplayPlayback::duringInput(engine::InputSystem& input, const std::function<void(const std::string&)>& click,
                                 const std::function<void(AppEvent)>& app) {
    for (std::size_t i = begin_; i < next_; ++i) {
        const ReplayEvent& e = events_[i];
        if (e.kind == ReplayEvent::Kind::Pointer && e.late) feedPointer(input, e);
        if (e.kind == ReplayEvent::Kind::Click && click) click(e.name);
        if (e.kind == ReplayEvent::Kind::App && e.late && app) app(static_cast<AppEvent>(e.index));
    }
}
