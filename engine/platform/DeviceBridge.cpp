#include "engine/platform/DeviceBridge.h"

#include <utility>

namespace engine {

void DeviceBridge::post(BridgeMessage message) {
    std::lock_guard lock(mutex_);
    inbox_.push_back(std::move(message));
}

std::vector<BridgeMessage> DeviceBridge::takeMessages() {
    std::lock_guard lock(mutex_);
    return std::exchange(inbox_, {});
}

}  // namespace engine
