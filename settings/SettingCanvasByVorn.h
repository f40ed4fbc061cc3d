#pragma once
// Moves the on-screen joystick's base to wherever the primary pointer (the mouse button or
// the first touch) is held down, so the stick is under the thumb.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

class SettingCanvasByVorn : public engine::Component {
public:
    engine::Ref<engine::RectTransform> JoystickMain;

    void update() override;

private:
    // The primary pointer: the first one pressed while none was held, until it is let go.
    bool held_ = false;
    std::int64_t heldId_ = 0;
    engine::Vec2 at_;
};
