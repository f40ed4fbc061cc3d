#pragma once
// A button listener that calls one operation of the menu controller, if there is one.
#include <functional>

#include "modes/StartManager.h"

namespace menu {

inline std::function<void()> startAction(void (StartManager::*action)()) {
    return [action] {
        if (StartManager* start = StartManager::Instance.get()) (start->*action)();
    };
}

}  // namespace menu
