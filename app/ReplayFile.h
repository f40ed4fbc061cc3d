#pragma once
// A recorded fight: the header (what the run started from), every input that reached the
// fight, frame by frame, and how it ended. Coded in the compact form of app/ReplayBytes.h:
//   "SFRP", format version, simulation hash, header fields, store values,
//   events (each: frames since the previous event, kind, fields), an end mark, the ending.
// The loader checks every field and refuses a damaged file with one line naming the file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/StoredValue.h"

inline constexpr std::uint32_t kReplayFormatVersion = 1;

// The axes a fight reads, by index in the file.
inline constexpr const char* kReplayAxes[] = {"Horizontal", "Vertical", "Horizontal2", "Vertical2"};
inline constexpr std::size_t kReplayAxisCount = 4;

struct ReplayEvent {
    enum class Kind : std::uint8_t {
        Axis = 1,          // axis (index) holds value from this frame on
        Key = 2,           // name went down in this frame
        Pointer = 3,       // phase, id, x, y; `late`: fed while the frame read its input
        Wheel = 4,         // x, y turns
        Click = 5,         // name clicked by the runner's script
        App = 6,           // app event (index of AppEvent); `late` as for pointers
        FrameTime = 7,     // ticks: how much a window's frame step changed (app/ReplayClock.h)
    };
    std::uint32_t frame = 1;  // from 1, the first frame of the recording
    Kind kind = Kind::Axis;
    std::uint8_t index = 0;   // axis, pointer phase or app event
    bool late = false;
    std::int64_t id = 0;      // pointer: the engine's pointer id (the mouse has its own)
    float value = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    std::int64_t ticks = 0;
    std::string name;
};

struct ReplayHeader {
    std::uint64_t simulationHash = 0;
    std::string name;        // the file's name, chosen when the recording began
    std::string scene;
    std::uint32_t seed = 1;
    std::string date;        // the run's local date, YYYY-MM-DD
    std::string recordedAt;  // when it was recorded, UTC, "YYYY-MM-DD HH:MM:SS"
    double dt = 1.0 / 60.0;  // the virtual clock's step; 0: a window's clock, each frame's step recorded
    std::uint32_t width = 1280;
    std::uint32_t height = 720;
    bool autoplay = false;   // the bot steered: the replay lets it steer again
    std::string sdkSimulate;
    std::string language;
    float gameSpeed = 0.0f;  // the steering speed copied from the store (the two-player and endless scenes keep it)
    std::string randomState; // the random source when it had moved on from its seed; empty: fresh
    engine::StoredValues store;  // every stored value as the fight began
};

struct ReplayEnding {
    enum class Outcome : std::uint8_t { None = 0, Win = 1, Lose = 2 };
    Outcome outcome = Outcome::None;
    std::optional<float> fightTime;
    std::uint32_t kills = 0;
    std::uint32_t frames = 0;
};

struct Replay {
    ReplayHeader header;
    std::vector<ReplayEvent> events;
    ReplayEnding ending;
};

// Limits of a file the loader accepts.
inline constexpr std::size_t kReplayMaxBytes = 64u << 20;
inline constexpr std::size_t kReplayMaxText = 4096;
inline constexpr std::size_t kReplayMaxStoreValues = 100000;
inline constexpr std::uint32_t kReplayMaxFrames = 100000000;

// Appends the coding of one event to `out` after the event before it in frame `previousFrame`.
// Allocates only when `out` must grow.
void encodeReplayEvent(std::vector<std::uint8_t>& out, const ReplayEvent& event, std::uint32_t previousFrame);
void encodeReplayHeader(std::vector<std::uint8_t>& out, const ReplayHeader& header);
// The end mark and the ending, after the last event.
void encodeReplayEnding(std::vector<std::uint8_t>& out, const ReplayEnding& ending);
std::vector<std::uint8_t> encodeReplay(const Replay& replay);

// Reads a whole file's bytes. `source` names it in the error line. A file of another build's
// simulation hash is refused unless `expectedHash` is empty.
std::optional<Replay> decodeReplay(std::string_view bytes, const std::string& source, std::string& error,
                                   std::optional<std::uint64_t> expectedHash);
std::optional<Replay> loadReplay(const std::string& path, std::string& error, std::optional<std::uint64_t> expectedHash);
// "0x0123456789abcdef".
std::string simulationHashText(std::uint64_t hash);
