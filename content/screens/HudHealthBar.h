#pragma once
// A player's health bar in the fight's on-screen layer: the first player's on the left of the
// timer, the second player's mirrored on the right, each in its fighter's own colour. It
// finds its fighter by the controls that steer it and shows while its object is shown.
#include "combat/HealthBar.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace screens {

class HudHealthBar : public engine::Graphic {
public:
    enum class Side { First, Second };
    Side side = Side::First;
    bool mirrored = false;  // empties towards the right edge

    void update() override;
    void paint(engine::DrawList& list, const engine::UiFrame& frame, int sortingOrder) const override;

    // The bar of the fighter on this side's controls; null before it is found.
    HealthBar* bar() const { return bar_.get(); }
    // The bar drawn for `bar` by a shown HUD bar of the scene, if any.
    static bool showsBar(engine::Engine& engine, const HealthBar& bar);

private:
    engine::Ref<HealthBar> bar_;
};

}  // namespace screens
