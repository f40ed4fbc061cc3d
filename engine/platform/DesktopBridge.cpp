/*
 * Counts each call, copies the first kMaxRecorded, then returns what onCall answers, or false when
 * it is unset.
 */
#include "engine/platform/DesktopBridge.h"

namespace engine {

bool DesktopBridge::call(std::string_view method, std::span<const BridgeArg> args) {
    ++callCount_;
    if (calls_.size() < kMaxRecorded) {
        calls_.push_back(RecordedCall{std::string(method), std::vector<BridgeArg>(args.begin(), args.end())});
    }
    return onCall && onCall(method, args);
}

}  // namespace engine
