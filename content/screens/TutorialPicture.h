#pragma once
// The tutorial's drawn pictures, on the arena's two-tone ground: the joystick page (a stick
// dragged up and forward, the fighter flying the same way), the controls page (the fighter's
// fist and foot landing on an enemy, steered there by the stick: the fight has no attack
// button), and the two control layouts (a small fight screen with the stick in the left or
// the right corner). On a keyboard or a pad the first two leave the on-screen stick out.
#include "engine/ui/Graphic.h"

class TutorialPicture : public engine::Graphic {
public:
    enum class Tip { Joystick, Controls, LayoutLeft, LayoutRight };
    Tip tip = Tip::Joystick;

    void paint(engine::DrawList& list, const engine::UiFrame& frame, int sortingOrder) const override;
};
