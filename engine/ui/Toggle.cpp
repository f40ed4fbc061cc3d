/*
 * Stores the new state and updates the checkmark before telling listeners, so a listener sees both
 * already changed; setting the current value again does nothing.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void Toggle::setIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    showCheckmark();
    if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::submit() {
    if (interactable) setIsOn(!isOn_);
}

void Toggle::showCheckmark() {
    if (GameObject* mark = checkmark.get()) mark->setActive(isOn_);
}

}  // namespace engine
