#pragma once
// Shows the one of its three groups that belongs to the device last used (touch, keyboard,
// gamepad) and hides the others, checked every frame, paused or not, so picking up another
// device changes what a panel shows at once. A device without a group shows the touch group.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/InputDevice.h"

namespace engine {
class GameObject;
}

class DeviceControls : public engine::Component {
public:
    DeviceControls() { ignoreContacts(); }

    // By InputDevice: touch, keyboard, gamepad.
    std::array<engine::Ref<engine::GameObject>, 3> groups;

    void start() override { show(); }
    void update() override { show(); }

    // The device whose group shows now.
    engine::InputDevice shown() const { return shown_; }

private:
    void show();
    engine::InputDevice shown_ = engine::InputDevice::Touch;
};
