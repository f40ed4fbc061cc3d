/*
 * Turns a count into a label and a pressable state, and passes clicks on to the installed call
 * with this button's kind.
 */
#include "modes/BoosterScript.h"

#include <string>

#include "engine/ui/Button.h"
#include "frame/SceneRefs.h"

void BoosterScript::awake() {
    if (engine::Button* button = btn.get()) {
        // The listener holds a Ref, so a click after this component is gone does nothing.
        button->onClick.addListener([self = engine::Ref<BoosterScript>(this)] {
            if (BoosterScript* me = self.get()) me->OnClickBtn();
        });
    }
}

void BoosterScript::setInfo(int value) {
    setLabel(txtInfo, std::to_string(value));
    Value = value;
    checkEnable();
}

void BoosterScript::checkEnable() {
    state = Value > 0;
    if (engine::Button* button = btn.get()) button->interactable = state;
}

void BoosterScript::OnClickBtn() {
    if (fire) fire(index);
}
