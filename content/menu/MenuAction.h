#pragma once
// A menu button's click that calls one operation of the live menu controller.
#include <functional>

#include "modes/StartManager.h"

inline std::function<void()> onStartManager(void (StartManager::*operation)()) {
    return [operation] {
        if (StartManager* manager = StartManager::Instance.get()) (manager->*operation)();
    };
}
