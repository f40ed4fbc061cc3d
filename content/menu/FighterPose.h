#pragma once
// The title's picture: two ragdoll fighters drawn from shapes on the arena's split line, one
// landing a high kick, the other thrown back by it. Laid out in the largest box of 3:2 that
// fits the object's rectangle, its line along the bottom edge, with their faint reflection
// below the line (unless turned off).
#include "engine/ui/Graphic.h"

class FighterPose : public engine::Graphic {
public:
    engine::Color kicker;
    engine::Color thrown;
    engine::Color spark;
    engine::Color mirrorGround;  // the lower half's colour, that the faint reflection mixes into
    bool reflection = true;      // off where other things stand in the lower half

    void paint(engine::DrawList& list, const engine::UiFrame& frame, int sortingOrder) const override;
};
