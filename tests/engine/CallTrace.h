#pragma once
// Components that write every call they receive into a trace as "label.call", so a test can
// compare the whole order of calls with the one it expects.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace testing_support {

using CallTrace = std::vector<std::string>;

struct Tracer : engine::Component {
    CallTrace* trace;
    std::string label;
    Tracer(CallTrace* t, std::string l) : trace(t), label(std::move(l)) {}
    void note(const std::string& call) const { trace->push_back(label + "." + call); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

}  // namespace testing_support
