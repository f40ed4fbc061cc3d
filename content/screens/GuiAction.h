#pragma once
// A button listener that calls one operation of the match controller, if it is still there.
#include <functional>

#include "engine/core/Object.h"
#include "modes/GUIManager.h"

namespace screens {

inline std::function<void()> guiAction(GUIManager* gui, void (GUIManager::*action)()) {
    engine::Ref<GUIManager> ref(gui);
    return [ref, action] {
        if (GUIManager* g = ref.get()) (g->*action)();
    };
}

}  // namespace screens
