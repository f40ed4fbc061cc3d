#pragma once
// Scripted input for headless runs: a JSON array of events, each applied at the start of its
// frame. {"frame": 30, "axis": "Horizontal", "value": -1} holds that axis value until a later
// event changes it; {"frame": 40, "key": "L"} presses a key for that frame;
// {"frame": 50, "pointer": "down" | "move" | "up", "x": 640, "y": 360, "id": 0} drives a finger
// or the mouse in screen pixels ("id" 0 and up is a finger; without "id" it is the mouse).
// Frames count from 1.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct InputEvent {
    enum class Kind { Axis, Key, Pointer };
    std::uint64_t frame = 1;
    Kind kind = Kind::Axis;
    std::string name;   // axis or key name; pointer phase
    float value = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    int id = kMouse;
    static constexpr int kMouse = -1;
};

// Where scripted events go (the input system, or a test's recorder).
struct InputSink {
    std::function<void(const std::string& axis, float value)> axis;
    std::function<void(const std::string& key)> key;
    std::function<void(const std::string& phase, float x, float y, int id)> pointer;
};

class InputScript {
public:
    // Parses the file; on failure returns false with an error naming the file and the entry.
    bool load(const std::string& path, std::string& error);
    bool parse(const std::string& text, const std::string& source, std::string& error);
    // Applies every event of `frame`.
    void apply(std::uint64_t frame, const InputSink& sink) const;
    const std::vector<InputEvent>& events() const { return events_; }

private:
    std::vector<InputEvent> events_;
};
