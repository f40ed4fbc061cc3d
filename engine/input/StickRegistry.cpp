/*
 * Offers a pointer event to the sticks in the order they were added and stops at the first that
 * takes it; axis queries walk the same list. References can go empty, so dispatch and queries skip
 * those.
 */
#include "engine/input/StickRegistry.h"

#include <algorithm>

#include "engine/input/OnScreenJoystick.h"

namespace engine {

void StickRegistry::add(OnScreenJoystick& stick) {
    if (std::find(sticks_.begin(), sticks_.end(), &stick) == sticks_.end()) sticks_.emplace_back(&stick);
}

// Empty references are swept out along with the stick.
void StickRegistry::remove(OnScreenJoystick& stick) {
    std::erase_if(sticks_, [&stick](const Ref<OnScreenJoystick>& r) { return r == &stick || !r; });
}

void StickRegistry::dispatch(const PointerEvent& event, Vec2 outputSize) {
    for (const auto& ref : sticks_) {
        OnScreenJoystick* stick = ref.get();
        if (stick && stick->handlePointer(event, outputSize)) return;
    }
}

bool StickRegistry::bound(std::string_view axis) const {
    return std::any_of(sticks_.begin(), sticks_.end(), [axis](const auto& r) { return r && r->boundTo(axis); });
}

float StickRegistry::firstNonZero(std::string_view axis) const {
    for (const auto& ref : sticks_) {
        const OnScreenJoystick* stick = ref.get();
        if (!stick) continue;
        // A centred stick gives 0, so a later one bound to the same axis can still answer.
        float v = stick->axisValue(axis);
        if (v != 0.0f) return v;
    }
    return 0.0f;
}

}  // namespace engine
