#pragma once
// The joystick-side choice of the options: two side indicators and two choice buttons for
// the stored "JOY_LEFT" (0: the left-hand layout, 1: the right-hand one). A choice made while
// a fight runs applies to that fight's controls at once.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class OptionManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> JoyLeft;
    engine::Ref<engine::GameObject> btnLeft;
    engine::Ref<engine::GameObject> JoyRight;
    engine::Ref<engine::GameObject> btnRight;
    engine::Ref<engine::GameObject> GUI_OPJoy;

    void start() override;
    // Shows the stored side again whenever the options open: the fight's own layout button
    // may have changed it meanwhile.
    void onEnable() override;

    void clickActiveLeft();
    void clickActiveRight();
    void clickOpJoy();
    void clickBack();

    bool joyRight() const { return isJoyRight; }

private:
    void showStored();
    void choose(bool right);

    bool isJoyRight = false;
};
