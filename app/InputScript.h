#pragma once
// Scripted input for headless runs: a JSON array of events, each applied at the start of its
// frame. {"frame": 30, "axis": "Horizontal", "value": -1} holds that axis value until a later
// event changes it; {"frame": 40, "key": "L"} presses a key for that frame;
// {"frame": 50, "pointer": "down" | "move" | "up", "x": 640, "y": 360, "id": 0} drives a finger
// or the mouse in screen pixels ("id" 0 and up is a finger; without "id" it is the mouse);
// {"frame": 60, "click": "btnPause"} clicks the UI object of that name as a player would;
// {"frame": 70, "app": "background" | "foreground" | "lowMemory"} is what the device tells the
// app (it went to the background, came back, or is short of memory).
// Frames count from 1. Every field is checked before use; a fault is one error line naming
// the source, the event and the field.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/CameraView.h"

struct InputEvent {
    enum class Kind { Axis, Key, Pointer, Click, App };
    std::uint64_t frame = 1;
    Kind kind = Kind::Axis;
    std::string name;   // axis or key name; pointer phase; clicked object's name; app event
    float value = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    int id = kMouse;
    static constexpr int kMouse = -1;
    static constexpr int kMaxFinger = 255;
    static constexpr std::int64_t kMaxFrame = 2147483647;
    static constexpr std::size_t kMaxNameBytes = 256;
};

// Where scripted events go (the input system, or a test's recorder).
struct InputSink {
    std::function<void(const std::string& axis, float value)> axis;
    std::function<void(const std::string& key)> key;
    std::function<void(const std::string& phase, float x, float y, int id)> pointer;
    std::function<void(const std::string& objectName)> click;
    std::function<void(const std::string& appEvent)> app;
};

class InputScript {
public:
    // Arrays and objects nested deeper than this are refused before the document is built.
    static constexpr int kMaxDepth = 16;

    // Reads and parses the file; on failure returns false with one line in `error`.
    bool load(const std::string& path, engine::OutputSize screen, std::string& error);
    // Parses `text`; pointer positions must lie inside `screen`. `source` names the text in errors.
    bool parse(const std::string& text, const std::string& source, engine::OutputSize screen, std::string& error);
    // Applies every event of `frame`.
    void apply(std::uint64_t frame, const InputSink& sink) const;
    const std::vector<InputEvent>& events() const { return events_; }

private:
    std::vector<InputEvent> events_;
};
