#include "content/screens/HudHealthBar.h"

#include "combat/HealthBar.h"
#include "content/screens/BarPaint.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "fighters/PlayerMovement.h"
#include "fighters/PlayerNumberTwoMovement.h"

namespace screens {
namespace {
constexpr float kBorder = 4.0f;  // reference units of track around the fill

template <class Controls>
HealthBar* barOf(engine::Engine& engine) {
    for (Controls* controls : engine.findObjectsOfType<Controls>()) {
        if (HealthBar* bar = controls->template getComponent<HealthBar>()) return bar;
    }
    return nullptr;
}
}  // namespace

// The fighters are built before or after the screens, by scene; the bar looks until it finds
// its own.
void HudHealthBar::update() {
    if (bar_) return;
    bar_ = side == Side::First ? barOf<PlayerMovement>(engine()) : barOf<PlayerNumberTwoMovement>(engine());
}

void HudHealthBar::paint(engine::DrawList& list, const engine::UiFrame& frame, int sortingOrder) const {
    const HealthBar* shown = bar_.get();
    if (!shown) return;
    BarLook look;
    look.fraction = shown->fraction();
    look.lost = shown->lost();
    look.fill = shaded(shown->colour(), frame);
    look.mirrored = mirrored;
    look.border = kBorder * frame.scale;
    paintBar(list, frame.pixels(), look, sortingOrder, frame.clip);
}

bool HudHealthBar::showsBar(engine::Engine& engine, const HealthBar& bar) {
    for (HudHealthBar* hud : engine.enabledOfType<HudHealthBar>()) {
        if (hud->bar() == &bar) return true;
    }
    return false;
}

}  // namespace screens
