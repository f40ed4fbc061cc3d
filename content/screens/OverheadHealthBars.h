#pragma once
// The small health bars above the living enemies (a wider one over the boss), drawn in the
// fight's on-screen layer at each enemy's place on the screen, so that they keep their size
// whatever the camera's zoom and hide with the in-fight controls.
#include "engine/ui/Graphic.h"

class HealthBar;

namespace screens {

class OverheadHealthBars : public engine::Graphic {
public:
    static constexpr engine::Vec2 kSize{128.0f, 20.0f};      // reference units
    static constexpr engine::Vec2 kWideSize{240.0f, 26.0f};  // the boss's

    void paint(engine::DrawList& list, const engine::UiFrame& frame, int sortingOrder) const override;

    // Whether a shown layer of the scene draws `bar` now: an overhead bar of a living fighter.
    static bool showsBar(engine::Engine& engine, const HealthBar& bar);
};

}  // namespace screens
