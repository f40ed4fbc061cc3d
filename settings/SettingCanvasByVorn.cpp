/*
 * Folds each frame's pointer events into one held pointer and its last position, then shifts the
 * stick by the gap between its pivot and that position. The held state outlives the frame, so a
 * resting finger that sends no events still counts.
 */
#include "settings/SettingCanvasByVorn.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"

void SettingCanvasByVorn::update() {
    auto* input = engine().service<engine::InputSystem>();
    if (!input) return;
    for (const engine::PointerEvent& event : input->pointerEvents()) {
        // While one pointer is held, a press with another id matches neither branch and cannot
        // take over.
        if (!held_ && event.phase == engine::PointerPhase::Down) {
            held_ = true;
            heldId_ = event.id;
            at_ = event.position;
        } else if (held_ && event.id == heldId_) {
            at_ = event.position;
            if (event.phase == engine::PointerPhase::Up || event.phase == engine::PointerPhase::Cancel) held_ = false;
        }
    }
    engine::RectTransform* stick = JoystickMain.get();
    if (!held_ || !stick) return;
    std::optional<engine::UiFrame> frame = engine::Canvas::locate(stick->gameObject(), engine::uiOutputSize(engine()));
    // The scale divides below, so zero must stop here.
    if (!frame || frame->scale <= 0.0f) return;
    // Moves the base's pivot onto the pointer.
    engine::Vec2 pointer = (at_ - frame->origin) / frame->scale;
    engine::Vec2 size = frame->local.size();
    // With min.x -50, width 100 and pivot.x 0.5, the pivot lies at 0.
    engine::Vec2 pivot{frame->local.min.x + stick->pivot.x * size.x, frame->local.min.y + stick->pivot.y * size.y};
    stick->position += pointer - pivot;
}
