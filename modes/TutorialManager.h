#pragma once
// The tutorial overlay of a level's first opening: two tip pages (the joystick, the attack
// controls) with two page markers, a drag that flips between them, the choice of the control
// layout (joystick on the left or on the right), and two ways to close it, once or for good.
// Closing it shows the match controller's mission panel, whose start button begins the fight.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class TutorialManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> joystickTip;  // the joystick page
    engine::Ref<engine::GameObject> ControlTip;   // the attack-controls page
    engine::Ref<engine::GameObject> btnNext;      // from the first page to the second
    // The covers marking the layout not chosen.
    engine::Ref<engine::GameObject> panelBlockLeft;
    engine::Ref<engine::GameObject> panelBlockRight;
    engine::Ref<engine::Image> statusA;  // the joystick page's marker
    engine::Ref<engine::Image> statusB;  // the controls page's marker
    // The markers' looks (they are drawn dots): 0 marks the current page, 1 the other one.
    std::array<engine::Color, 2> spr{};
    bool inTipJoy = false;   // the joystick page is shown
    bool isJoyLeft = false;  // the layout chosen here: true when the stored "JOY_LEFT" is 0

    TutorialManager() { ignoreContacts(); }

    void start() override;

    void TipJoystick();
    void TipControl();
    // Flips to the other page.
    void dragging();
    void setJoyLeft();
    void setJoyRight();
    void clickDone();
    // Closes the overlay and never opens it again.
    void NeverShowAgain();

private:
    // Stores the choice ("JOY_LEFT" 0 for the left layout, 1 for the right) and applies it.
    void saveDateJoyLeft(bool state);
    // The match controller's flag is true for the right-hand layout, so it gets the opposite.
    void SendInfoToGUI();
    void close();
};
