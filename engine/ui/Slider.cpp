/*
 * Keeps a value in its range and mirrors it in the fill and handle anchors. Pointer and key input
 * both end in setValue, which updates the picture before telling listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::setValue(float value, bool notify) {
    // The ends are sorted because clamp needs them in order, while minValue may be the larger one.
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    float v = std::clamp(value, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return;
    value_ = v;
    showValue();
    if (notify) onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
    float range = maxValue - minValue;
    // A reversed range works as well: from 10 to 0, the value 7 gives -3 / -10 = 0.3. An empty
    // range gives 0 instead of dividing by zero.
    return range != 0.0f ? std::clamp((value_ - minValue) / range, 0.0f, 1.0f) : 0.0f;
}

void Slider::pointerDown(const UiFrame& frame, Vec2 pixel) {
    Selectable::pointerDown(frame, pixel);
    if (interactable) setFromPointer(frame, pixel);
}

void Slider::pointerDrag(const UiFrame& frame, Vec2 pixel) {
    if (pressed_) setFromPointer(frame, pixel);
}

bool Slider::stepValue(int direction) {
    if (!interactable) return false;
    float step = (maxValue - minValue) * keyStep;
    // A tenth of a range of 3 rounds to 0, so at least one whole step is taken; otherwise the key
    // would do nothing.
    if (wholeNumbers) step = std::max(std::round(step), 1.0f);
    setValue(value_ + step * static_cast<float>(direction));
    return true;
}

void Slider::setFromPointer(const UiFrame& frame, Vec2 pixel) {
    Rect pixels = frame.pixels();
    float width = pixels.size().x;
    float t = width > 0.0f ? std::clamp((pixel.x - pixels.min.x) / width, 0.0f, 1.0f) : 0.0f;
    setValue(minValue + t * (maxValue - minValue));
}

void Slider::showValue() {
    float t = normalizedValue();
    if (RectTransform* bar = fill.get()) bar->anchorMax.x = t;
    if (RectTransform* knob = handle.get()) knob->anchorMin.x = knob->anchorMax.x = t;
}

}  // namespace engine
