#pragma once
// The base of the widgets a player presses (buttons, toggles, sliders): interactable or
// disabled, pressed, focusable by keyboard and gamepad. The UI system routes the pointer to
// them; `submit` is what a click, Enter or a click by name does.
#include "engine/core/Math.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Selectable : public PointerTarget {
public:
    // Disabled: drawn at 40 % opacity, takes no clicks (it still blocks what is under it).
    bool interactable = true;
    // Whether keyboard and gamepad focus stops here.
    bool navigable = true;

    bool pressed() const { return pressed_; }

    // The pressed look (darker, a little smaller) and the disabled one (faded).
    UiFrame look(const UiFrame& frame) const;

    // Pointer calls from the UI system; `frame` is where the object lies, `pixel` the pointer.
    virtual void pointerDown(const UiFrame& frame, Vec2 pixel);
    virtual void pointerDrag(const UiFrame& frame, Vec2 pixel);
    // `inside`: released over the object, where it was pressed: a click.
    virtual void pointerUp(const UiFrame& frame, Vec2 pixel, bool inside);
    // A release outside, a scroll taking the drag over, the object going away.
    virtual void pointerCancel();
    // A click, Enter on the focused widget, or a click by name.
    virtual void submit() = 0;
    // Whether the widget keeps a drag to itself (a slider) rather than letting a scroll view
    // around it take it over.
    virtual bool keepsDrags() const { return false; }
    // Left or right on the focused widget (sliders step); false: focus moves instead.
    virtual bool stepValue(int /*direction*/) { return false; }

    static constexpr float kPressedShade = 0.85f;
    static constexpr float kPressedScale = 0.95f;
    static constexpr float kDisabledAlpha = 0.4f;

    void onDisable() override { pointerCancel(); }

protected:
    bool pressed_ = false;
};

}  // namespace engine
