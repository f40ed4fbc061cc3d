/*
 * Turns the calls a desktop bridge recorded into JSON; both functions look for that bridge with a
 * dynamic_cast on the engine's DeviceBridge service, so another kind of bridge, or none, gives 0
 * and an empty array.
 */
#include "app/SdkReport.h"

#include <variant>

#include "engine/core/Engine.h"
#include "engine/platform/DesktopBridge.h"

std::uint64_t sdkCallCount(engine::Engine& engine) {
    auto* desktop = dynamic_cast<engine::DesktopBridge*>(engine.service<engine::DeviceBridge>());
    return desktop ? desktop->callCount() : 0;
}

nlohmann::json sdkCallsJson(engine::Engine& engine) {
    nlohmann::json calls = nlohmann::json::array();
    auto* desktop = dynamic_cast<engine::DesktopBridge*>(engine.service<engine::DeviceBridge>());
    if (!desktop) return calls;
    for (const engine::RecordedCall& call : desktop->calls()) {
        nlohmann::json args = nlohmann::json::array();
        for (const engine::BridgeArg& arg : call.args) {
            // Pushes the held alternative itself, so a number stays a JSON number.
            std::visit([&args](const auto& value) { args.push_back(value); }, arg);
        }
        calls.push_back({{"method", call.method}, {"args", args}});
    }
    return calls;
}
