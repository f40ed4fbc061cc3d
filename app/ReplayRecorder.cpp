/*
 * Turns what a fight read each frame into one byte buffer held in memory and writes it to disk in
 * one go at the end. begin() resets the state, the late calls and captureFrame() append events
 * through put(), and finish() adds the ending. Each event is coded against the frame of the one
 * before it, so the order of calls is the order in the file. A frame's late pointers must arrive
 * before its captureFrame(), which leaves them out of its own list.
 */
#include "app/ReplayRecorder.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <utility>

#include "app/ReplayFolder.h"
#include "engine/core/Log.h"
#include "engine/core/SystemError.h"
#include "engine/input/InputSystem.h"

void ReplayRecorder::begin(ReplayHeader header, std::filesystem::path folder, std::uint64_t loadedAfterFrame) {
    header_ = std::move(header);
    folder_ = std::move(folder);
    origin_ = loadedAfterFrame;
    bytes_.clear();
    bytes_.reserve(kReservedBytes);
    encodeReplayHeader(bytes_, header_);
    lastFrame_ = 0;
    framesSeen_ = 0;
    for (float& axis : axes_) axis = 0.0f;
    latePointers_ = 0;
    latePointersFrame_ = 0;
    lastTicks_ = 0;
    lastStep_ = 0;
    scratch_.name.reserve(256);
    recording_ = true;
}

std::uint32_t ReplayRecorder::relative(std::uint64_t frame) const {
    // Frames count from 1 after the origin: with origin 100, frame 103 becomes 3. A frame at or
    // before the origin becomes 1, which also keeps the unsigned subtraction from wrapping.
    return frame > origin_ ? static_cast<std::uint32_t>(frame - origin_) : 1u;
}

void ReplayRecorder::put(ReplayEvent& event) {
    // Frames in the buffer never go backwards: after an event at 8, one for frame 7 is stored as
    // 8.
    if (event.frame < lastFrame_) event.frame = lastFrame_;
    // lastFrame_ must still hold the previous event's frame here, so it is updated only
    // afterwards.
    encodeReplayEvent(bytes_, event, lastFrame_);
    lastFrame_ = event.frame;
}

void ReplayRecorder::latePointer(std::uint64_t frame, engine::PointerPhase phase, engine::PointerId id, engine::Vec2 at) {
    if (!recording_) return;
    scratch_.frame = relative(frame);
    scratch_.kind = ReplayEvent::Kind::Pointer;
    scratch_.index = static_cast<std::uint8_t>(phase);
    scratch_.late = true;
    scratch_.id = id;
    scratch_.x = at.x;
    scratch_.y = at.y;
    put(scratch_);
    // The count covers a single frame, so the first late pointer of another frame starts it again.
    if (latePointersFrame_ != scratch_.frame) latePointers_ = 0;
    latePointersFrame_ = scratch_.frame;
    ++latePointers_;
}

void ReplayRecorder::lateClick(std::uint64_t frame, const std::string& name) {
    if (!recording_) return;
    scratch_.frame = relative(frame);
    scratch_.kind = ReplayEvent::Kind::Click;
    scratch_.name = name;
    put(scratch_);
}

void ReplayRecorder::appEvent(std::uint64_t frame, AppEvent event, bool late) {
    if (!recording_) return;
    // An event that comes between frames 10 and 11 is passed with frame 10 and stored for 11.
    scratch_.frame = late ? relative(frame) : relative(frame + 1);
    scratch_.kind = ReplayEvent::Kind::App;
    scratch_.index = static_cast<std::uint8_t>(event);
    scratch_.late = late;
    put(scratch_);
}

void ReplayRecorder::captureFrame(std::uint64_t frame, const engine::InputSystem& input, bool botSteers,
                                  std::optional<std::int64_t> clockTicks) {
    if (!recording_) return;
    std::uint32_t at = relative(frame);
    framesSeen_ = at;
    if (clockTicks) {
        std::int64_t step = *clockTicks - lastTicks_;
        if (step != lastStep_) {
            scratch_.frame = at;
            scratch_.kind = ReplayEvent::Kind::FrameTime;
            // What is stored is the change of the step, not the step. Readings of 100, 116, 132
            // and 150 give steps 100, 16, 16 and 18, stored as 100, -84, nothing and 2.
            scratch_.ticks = step - lastStep_;
            put(scratch_);
        }
        // Updated even when no event was written, or the next step would span two frames.
        lastTicks_ = *clockTicks;
        lastStep_ = step;
    }
    for (std::size_t i = botSteers ? 2 : 0; i < kReplayAxisCount; ++i) {
        float value = input.getRawAxis(kReplayAxes[i]);
        // Axes start at zero in begin(), so an untouched one writes nothing, while a return to
        // zero is a change and is written.
        if (value == axes_[i]) continue;
        axes_[i] = value;
        scratch_.frame = at;
        scratch_.kind = ReplayEvent::Kind::Axis;
        scratch_.index = static_cast<std::uint8_t>(i);
        scratch_.value = value;
        put(scratch_);
    }
    for (const std::string& key : input.keysDown()) {
        scratch_.frame = at;
        scratch_.kind = ReplayEvent::Kind::Key;
        scratch_.name = key;
        put(scratch_);
    }
    // The frame's list holds the pointers queued before it, then those fed while it read input.
    const std::vector<engine::PointerEvent>& pointers = input.pointerEvents();
    // With five pointers in the list and two of them late, the first three are written here;
    // latePointer() has already written the other two. A count left from another frame is ignored.
    std::size_t late = latePointersFrame_ == at ? latePointers_ : 0;
    std::size_t early = pointers.size() > late ? pointers.size() - late : 0;
    for (std::size_t i = 0; i < early; ++i) {
        scratch_.frame = at;
        scratch_.kind = ReplayEvent::Kind::Pointer;
        scratch_.index = static_cast<std::uint8_t>(pointers[i].phase);
        scratch_.late = false;
        scratch_.id = pointers[i].id;
        scratch_.x = pointers[i].position.x;
        scratch_.y = pointers[i].position.y;
        put(scratch_);
    }
    engine::Vec2 wheel = input.wheel();
    if (wheel.x != 0.0f || wheel.y != 0.0f) {
        scratch_.frame = at;
        scratch_.kind = ReplayEvent::Kind::Wheel;
        scratch_.x = wheel.x;
        scratch_.y = wheel.y;
        put(scratch_);
    }
}

bool ReplayRecorder::finish(const ReplayEnding& ending) {
    if (!recording_) return true;
    recording_ = false;
    ReplayEnding end = ending;
    // The caller's frame count is replaced by the last frame captured, or 1 if none was.
    end.frames = std::max<std::uint32_t>(framesSeen_, 1);
    encodeReplayEnding(bytes_, end);
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    std::filesystem::path path = folder_ / header_.name;
    // Cleared so that an error number left by earlier calls is not taken for one of this write.
    errno = 0;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
    // Closing flushes the last bytes and can fail itself, so the stream is checked only after it.
    file.close();
    if (!file) {
        engine::Log::warning("The replay '" + path.string() + "' could not be written: " + engine::lastSystemError());
        return false;
    }
    replays::prune(folder_);
    return true;
}
