#pragma once
// The connectivity check as a timed routine of the component that starts it: asks the
// engine's ConnectivityCheck, waits frame by frame (never blocking one) until it has
// answered, then hands whether the device is online to `callback`. Without a check service
// the device counts as offline. The routine dies with its owner, so the callback never runs
// into a destroyed component.
#include <functional>

#include "engine/core/Routine.h"

namespace engine {
class Engine;
}  // namespace engine

engine::Routine waitForConnectivity(engine::Engine& engine, std::function<void(bool online)> callback);
