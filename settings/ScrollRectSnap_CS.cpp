/*
 * Finds the button nearest a centre mark every frame and, unless the row is being dragged, eases
 * the row towards the position that centres it. start() measures the button spacing once, and
 * update() does nothing until that spacing is known. The search also runs during a drag, so
 * nearestButton() stays current while the player moves the row.
 */
#include "settings/ScrollRectSnap_CS.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"

namespace {

// Where an object's centre lies across the canvas (reference units).
std::optional<float> centreX(engine::Engine& engine, const engine::GameObject& object) {
    // Locating both the mark and the buttons on the canvas makes their positions comparable even
    // under different parents.
    std::optional<engine::UiFrame> frame = engine::Canvas::locate(object, engine::uiOutputSize(engine));
    if (!frame) return std::nullopt;
    return (frame->local.min.x + frame->local.max.x) / 2.0f;
}

}  // namespace

void ScrollRectSnap_CS::start() {
    distance.assign(bttn.size(), 0.0f);
    if (bttn.size() < 2 || !bttn[0] || !bttn[1]) {
        engine::Log::error("ScrollRectSnap_CS on \"" + gameObject().name() + "\" needs at least two buttons; it will not snap.");
        // The spacing stays 0 here, which is what keeps update() idle.
        return;
    }
    auto* first = bttn[0]->getComponent<engine::RectTransform>();
    auto* second = bttn[1]->getComponent<engine::RectTransform>();
    if (!first || !second) return;
    // The cast drops any fraction, so a spacing of 200.7 becomes 200.
    bttnDistance = static_cast<int>(std::abs(second->position.x - first->position.x));
    engine::Log::info("ScrollRectSnap_CS spacing " + std::to_string(bttnDistance));
}

void ScrollRectSnap_CS::update() {
    if (!center || bttnDistance == 0) return;
    std::optional<float> mark = centreX(engine(), center->gameObject());
    if (!mark) return;
    for (std::size_t i = 0; i < bttn.size(); ++i) {
        engine::Button* button = bttn[i].get();
        std::optional<float> x = button ? centreX(engine(), button->gameObject()) : std::nullopt;
        if (!x) continue;
        // The factor scales all distances alike and does not affect which is smallest.
        distance[i] = std::abs(*mark - *x) * 100.0f;
    }
    // The last of equally near buttons wins.
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < distance.size(); ++i) {
        if (distance[i] <= distance[nearest]) nearest = i;
    }
    minButtonNum = static_cast<int>(nearest);
    // The row moves against the button's index: with a spacing of 200 and button 2 nearest, the
    // target is -400.
    if (!dragging) LerpToBttn(-minButtonNum * bttnDistance);
}

void ScrollRectSnap_CS::LerpToBttn(int position) {
    engine::RectTransform* row = panel.get();
    if (!row) return;
    // Real frame time: the row settles while the game is paused too.
    float t = engine().time().unscaledDeltaTime() * 10.0f;
    // At 60 frames a second t is about 0.17, so each frame closes a sixth of the remaining gap.
    row->position.x = row->position.x + (static_cast<float>(position) - row->position.x) * t;
}
