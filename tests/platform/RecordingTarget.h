#pragma once
// A device-message target for bridge tests: takes "ping" with any argument and "setCoins"
// with a whole number, and notes each message it takes, and each of its updates, with the
// frame it came in ("sdk@2 ping x") in a shared trace.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/MessageTarget.h"

namespace testing_support {

struct RecordingTarget : engine::Component, engine::MessageTarget {
    std::vector<std::string>* trace;
    std::string label;
    RecordingTarget(std::vector<std::string>* t, std::string l) : trace(t), label(std::move(l)) {}

    bool receiveMessage(std::string_view method, std::string_view argument) override {
        bool wholeNumber =
            !argument.empty() && argument.find_first_not_of("0123456789") == std::string_view::npos;
        if (method != "ping" && !(method == "setCoins" && wholeNumber)) return false;
        note(std::string(method == "ping" ? "ping " : "coins ") + std::string(argument));
        return true;
    }
    void update() override { note("update"); }
    void note(const std::string& what) {
        trace->push_back(label + "@" + std::to_string(engine().time().frameCount()) + " " + what);
    }
};

}  // namespace testing_support
