#pragma once
// A button: calls its listeners when clicked (pressed and released inside), on Enter or the
// pad's A while focused, or when clicked by name. A button flagged as the back action also
// answers the Back key (Escape, Android's back) when it is the topmost visible one.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
public:
    UiEvent<> onClick;
    bool backAction = false;

    void submit() override {
        if (interactable) onClick.invoke();
    }
};

}  // namespace engine
