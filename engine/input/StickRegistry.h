#pragma once
// The on-screen sticks that are enabled, in the order they were enabled: it hands pointer
// events to them and answers what they say about an axis name.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class OnScreenJoystick;

class StickRegistry {
public:
    void add(OnScreenJoystick& stick);
    void remove(OnScreenJoystick& stick);
    std::size_t size() const { return sticks_.size(); }

    // A press goes to the first free stick under it; a drag or release to the stick that
    // holds that pointer.
    void dispatch(const PointerEvent& event, Vec2 outputSize);

    bool bound(std::string_view axis) const;
    // The value of the first stick bound to the axis whose value there is not zero, else 0.
    float firstNonZero(std::string_view axis) const;

private:
    std::vector<Ref<OnScreenJoystick>> sticks_;
};

}  // namespace engine
