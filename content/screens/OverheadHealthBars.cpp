/*
 * Every paint starts afresh from the scene: it walks the enabled HealthBar components, projects
 * each living overhead one through the main camera's view into output pixels and hands the box
 * around that point to paintBar. Nothing is cached between paints. showsBar applies the same
 * overhead and alive test without drawing, so the two conditions must change together.
 */
#include "content/screens/OverheadHealthBars.h"

#include <algorithm>

#include "combat/HealthBar.h"
#include "content/screens/BarPaint.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace screens {
namespace {
constexpr float kBorder = 3.0f;  // reference units

// A fill too dark to read on the track (the boss's near-black) takes the boss's outline red.
engine::Color readable(engine::Color fill) {
    // Weighted brightness of the fill: pure green scores 0.7152 and is kept, while pure blue at
    // 0.0722 and even pure red at 0.2126 fall under 0.25 and are replaced.
    float light = 0.2126f * fill.r + 0.7152f * fill.g + 0.0722f * fill.b;
    return light < 0.25f ? colors::kDanger : fill;
}

// A fighter by the arena's edge keeps its whole bar on the screen, inside the safe margin.
engine::Vec2 onScreen(engine::Vec2 at, engine::Vec2 half, float margin, engine::OutputSize output) {
    // With a 1920 wide output, a margin of 64 and a half width of 64, x stays within 128 to 1792.
    // On an output too small for the bar low exceeds high, which std::clamp does not allow, so the
    // bar is centred instead.
    auto keep = [](float v, float low, float high) { return low > high ? (low + high) * 0.5f : std::clamp(v, low, high); };
    return {keep(at.x, margin + half.x, static_cast<float>(output.width) - margin - half.x),
            keep(at.y, margin + half.y, static_cast<float>(output.height) - margin - half.y)};
}
}  // namespace

void OverheadHealthBars::paint(engine::DrawList& list, const engine::UiFrame& frame, int sortingOrder) const {
    const engine::Camera* camera = engine::Camera::findMain(engine());
    if (!camera) return;
    engine::CameraView view = camera->view();
    engine::OutputSize output{list.width, list.height};
    for (const HealthBar* bar : engine().enabledOfType<HealthBar>()) {
        if (!bar->overhead || !bar->alive()) continue;
        engine::Vec2 half = (bar->wide ? kWideSize : kSize) * (frame.scale * 0.5f);
        engine::Vec2 at = onScreen(view.worldToScreen(bar->overheadPoint(), output), half, kSafeMargin * frame.scale, output);
        BarLook look;
        look.fraction = bar->fraction();
        look.lost = bar->lost();
        // The brightness test runs on the unshaded colour, so a dimmed frame does not turn a
        // readable fill red.
        look.fill = shaded(readable(bar->colour()), frame);
        look.border = kBorder * frame.scale;
        paintBar(list, {at - half, at + half}, look, sortingOrder, frame.clip);
    }
}

bool OverheadHealthBars::showsBar(engine::Engine& engine, const HealthBar& bar) {
    if (!bar.overhead || !bar.alive()) return false;
    return !engine.enabledOfType<OverheadHealthBars>().empty();
}

}  // namespace screens
