#pragma once
// Records one fight of a session as it is played: the header when its scene has loaded, then
// what reached the fight each frame (the axes as they change, keys, pointers, wheel turns, the
// runner's clicks, app events, and a window's frame steps as they change), then the ending.
// The coded events go into a buffer reserved up front, so a steady fight allocates nothing per
// frame. With the bot steering, its axes are left out: the replay lets the bot steer again.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/AppEvent.h"
#include "app/ReplayFile.h"
#include "engine/input/PointerEvent.h"

namespace engine {
class InputSystem;
}

class ReplayRecorder {
public:
    static constexpr std::size_t kReservedBytes = 256 * 1024;

    // Starts recording a fight whose scene loaded after frame `loadedAfterFrame`, into `folder`.
    void begin(ReplayHeader header, std::filesystem::path folder, std::uint64_t loadedAfterFrame);
    bool recording() const { return recording_; }
    const std::string& name() const { return header_.name; }

    // Fed while frame `frame` reads its input (the runner's script).
    void latePointer(std::uint64_t frame, engine::PointerPhase phase, engine::PointerId id, engine::Vec2 at);
    void lateClick(std::uint64_t frame, const std::string& name);
    // An app event; `late` when it came while frame `frame` read its input, else it came
    // between frames and belongs to the next one.
    void appEvent(std::uint64_t frame, AppEvent event, bool late);
    // What the frame read, once its input is in: axes, keys, the pointers queued before it,
    // wheel turns, and with a window's clock its tick reading.
    void captureFrame(std::uint64_t frame, const engine::InputSystem& input, bool botSteers,
                      std::optional<std::int64_t> clockTicks);

    // Writes the file (then keeps the newest replays only); false with a logged line when it
    // cannot be written. Stops recording either way.
    bool finish(const ReplayEnding& ending);
    // The coded bytes so far (the header and the events).
    std::size_t bytesRecorded() const { return bytes_.size(); }

private:
    std::uint32_t relative(std::uint64_t frame) const;
    void put(ReplayEvent& event);

    bool recording_ = false;
    ReplayHeader header_;
    std::filesystem::path folder_;
    std::uint64_t origin_ = 0;
    std::vector<std::uint8_t> bytes_;
    std::uint32_t lastFrame_ = 0;
    std::uint32_t framesSeen_ = 0;
    float axes_[kReplayAxisCount] = {};
    std::size_t latePointers_ = 0;
    std::uint32_t latePointersFrame_ = 0;
    std::int64_t lastTicks_ = 0;
    std::int64_t lastStep_ = 0;
    ReplayEvent scratch_;
};
