#pragma once
// The run report's account of what the game asked of the device: the desktop bridge's
// calls in order, each with its method name and arguments.
#include <cstdint>
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

// [{"method": "showInterstitial", "args": [0]}, ...]; empty without a desktop bridge. The
// bridge keeps the first calls only; sdkCallCount counts them all.
nlohmann::json sdkCallsJson(engine::Engine& engine);
std::uint64_t sdkCallCount(engine::Engine& engine);
