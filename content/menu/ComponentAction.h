#pragma once
// A button listener that calls one operation of a scene component while it exists.
#include <functional>

#include "engine/core/Object.h"

namespace menu {

template <class T>
std::function<void()> componentAction(T* component, void (T::*action)()) {
    engine::Ref<T> ref(component);
    return [ref, action] {
        if (T* target = ref.get()) (target->*action)();
    };
}

}  // namespace menu
