#pragma once
// The game's line to the device around it (on Android, the activity that hosts the publisher
// SDK): void methods called by name with boxed arguments, and messages that the device sends
// back to a named scene object. Messages may be posted from any thread; they wait in the inbox
// until the game's main thread takes them at the start of a frame.
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One boxed argument of a call: a Java int, boolean, float or String.
using BridgeArg = std::variant<int, bool, float, std::string>;

// A message from the device: `method` on the scene object named `object`.
struct BridgeMessage {
    std::string object;
    std::string method;
    std::string argument;
};

class DeviceBridge {
public:
    virtual ~DeviceBridge() = default;

    // True when there is an activity to call (never on the desktop).
    virtual bool hasActivity() const = 0;
    // Calls the void method `method` with `args` on the activity; false when the call was
    // skipped (no activity) or the device refused it (a warning says why).
    virtual bool call(std::string_view method, std::span<const BridgeArg> args) = 0;

    // Thread-safe: queues a message for the next frame.
    void post(BridgeMessage message);
    // Takes every queued message, oldest first.
    std::vector<BridgeMessage> takeMessages();

    // Thread-safe: notes a message from the device that could not be read (the log belongs to
    // the main thread, so the note waits like a message and is logged when the frame takes it).
    void postUnreadable(std::string why);
    // Takes every such note, oldest first.
    std::vector<std::string> takeUnreadable();

private:
    std::mutex mutex_;
    std::vector<BridgeMessage> inbox_;
    std::vector<std::string> unreadable_;
};

// A call as one line for the log: `showInterstitial(2)`, `showToastMsg("Saved")`.
std::string describeBridgeCall(std::string_view method, std::span<const BridgeArg> args);

}  // namespace engine
