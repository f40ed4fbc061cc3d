#pragma once
// The device bridge of a desktop run: there is no activity, so calls go nowhere; each one is
// recorded (method and arguments, in order) so a run can say what the game asked of the
// device, and handed to `onCall` when a stand-in for the device (a simulated SDK) is set.
// Calls are made on the main thread; messages may be posted from any.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DeviceBridge.h"

namespace engine {

struct RecordedCall {
    std::string method;
    std::vector<BridgeArg> args;
};

class DesktopBridge : public DeviceBridge {
public:
    bool hasActivity() const override { return false; }
    // Records the call and passes it to `onCall`; true when `onCall` answers it.
    bool call(std::string_view method, std::span<const BridgeArg> args) override;

    // The first kMaxRecorded calls, so a long run's record stays bounded; callCount counts
    // them all.
    static constexpr std::size_t kMaxRecorded = 1000;
    const std::vector<RecordedCall>& calls() const { return calls_; }
    std::uint64_t callCount() const { return callCount_; }

    // Sees every call after it is recorded; it may post answers. True when it answers the
    // call (shows something or will report back), false when it has nothing for it.
    std::function<bool(std::string_view method, std::span<const BridgeArg> args)> onCall;

private:
    std::vector<RecordedCall> calls_;
    std::uint64_t callCount_ = 0;
};

}  // namespace engine
