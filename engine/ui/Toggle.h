#pragma once
// An on/off switch: a click (or Enter, or a click by name) flips it. The `checkmark` object
// is shown while it is on.
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

class Toggle : public Selectable {
public:
    Ref<GameObject> checkmark;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Listeners hear of a change only when `notify` is set (a settings screen showing the
    // stored value sets it quietly).
    void setIsOn(bool on, bool notify = true);

    void submit() override;
    void start() override { showCheckmark(); }

private:
    void showCheckmark();
    bool isOn_ = false;
};

}  // namespace engine
