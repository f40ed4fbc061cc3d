/*
 * Keeps the pressed state between pointer down and up, derives the widget's look from it, and
 * calls submit for a completed click.
 */
#include "engine/ui/Selectable.h"

namespace engine {

UiFrame Selectable::look(const UiFrame& frame) const {
    if (!interactable) {
        UiFrame out = frame;
        out.alpha *= kDisabledAlpha;
        return out;
    }
    if (!pressed_) return frame;
    UiFrame out = frame.scaledAboutCenter(kPressedScale);
    out.shade *= kPressedShade;
    return out;
}

void Selectable::pointerDown(const UiFrame&, Vec2) { pressed_ = interactable; }

void Selectable::pointerDrag(const UiFrame&, Vec2) {}

void Selectable::pointerUp(const UiFrame&, Vec2, bool inside) {
    // The click is decided before pressed_ is cleared, and submit runs last, so its code already
    // sees the widget released.
    bool click = pressed_ && inside && interactable;
    pressed_ = false;
    if (click) submit();
}

void Selectable::pointerCancel() { pressed_ = false; }

}  // namespace engine
