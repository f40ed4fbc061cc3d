/*
 * Passes messages and notes on unreadable ones between threads through two queues under one mutex,
 * each emptied whole by its take method, and formats bridge calls as readable text.
 */
#include "engine/platform/DeviceBridge.h"

#include <utility>

namespace engine {

void DeviceBridge::post(BridgeMessage message) {
    std::lock_guard lock(mutex_);
    inbox_.push_back(std::move(message));
}

std::vector<BridgeMessage> DeviceBridge::takeMessages() {
    std::lock_guard lock(mutex_);
    // Swapping in an empty vector under the lock hands over the messages in posting order; one
    // posted later waits for the next take.
    return std::exchange(inbox_, {});
}

void DeviceBridge::postUnreadable(std::string why) {
    std::lock_guard lock(mutex_);
    unreadable_.push_back(std::move(why));
}

std::vector<std::string> DeviceBridge::takeUnreadable() {
    std::lock_guard lock(mutex_);
    return std::exchange(unreadable_, {});
}

namespace {
struct ArgText {
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(float value) const {
        std::string text = std::to_string(value);
        // to_string gives six decimals; the trailing zeros say nothing.
        while (text.size() > 1 && text.back() == '0' && text[text.size() - 2] != '.') text.pop_back();
        return text;
    }
    std::string operator()(const std::string& value) const { return '"' + value + '"'; }
};
}  // namespace

std::string describeBridgeCall(std::string_view method, std::span<const BridgeArg> args) {
    std::string line(method);
    line += '(';
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) line += ", ";
        line += std::visit(ArgText{}, args[i]);
    }
    line += ')';
    return line;
}

}  // namespace engine
