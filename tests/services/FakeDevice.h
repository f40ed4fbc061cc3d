/*
 * Stands in for the device bridge and records what is sent through it. Constructing one registers
 * it as the engine's DeviceBridge service and destroying it empties that slot, so it has to go
 * before the engine it refers to. Calls made in between are kept in order, to be read whole or as
 * method names.
 */
#pragma once
// A device bridge for tests: an activity or none, and every call it was given, in order.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/DeviceBridge.h"

namespace sdk_test {

struct DeviceCall {
    std::string method;
    std::vector<engine::BridgeArg> args;
    bool operator==(const DeviceCall&) const = default;
};

class FakeDevice : public engine::DeviceBridge {
public:
    explicit FakeDevice(engine::Engine& engine, bool withActivity = true) : engine_(engine), activity(withActivity) {
        engine_.setService<engine::DeviceBridge>(this);
    }
    ~FakeDevice() override { engine_.setService<engine::DeviceBridge>(nullptr); }
    FakeDevice(const FakeDevice&) = delete;
    FakeDevice& operator=(const FakeDevice&) = delete;

    bool hasActivity() const override { return activity; }
    // Records before answering, so a call made without an activity returns false and still appears
    // in calls.
    bool call(std::string_view method, std::span<const engine::BridgeArg> args) override {
        calls.push_back({std::string(method), {args.begin(), args.end()}});
        return activity;
    }
    std::vector<std::string> methods() const {
        std::vector<std::string> out;
        for (const DeviceCall& c : calls) out.push_back(c.method);
        return out;
    }

    engine::Engine& engine_;
    bool activity;
    std::vector<DeviceCall> calls;
};

}  // namespace sdk_test
