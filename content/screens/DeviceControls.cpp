/*
 * Picks the group of the input system's last device, falling back to touch without an input system
 * or such a group.
 */
#include "content/screens/DeviceControls.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"

void DeviceControls::show() {
    auto* input = engine().service<engine::InputSystem>();
    engine::InputDevice device = input ? input->lastDevice() : engine::InputDevice::Touch;
    if (!groups[static_cast<std::size_t>(device)].get()) device = engine::InputDevice::Touch;
    shown_ = device;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        engine::GameObject* group = groups[i].get();
        bool wanted = i == static_cast<std::size_t>(device);
        // Compared first, as this runs every frame and setActive is needed only on a change.
        if (group && group->activeSelf() != wanted) group->setActive(wanted);
    }
}
