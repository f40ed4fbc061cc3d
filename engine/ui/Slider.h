#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider (left
// to right), or by left and right while focused. The `fill` rectangle's right anchor and the
// `handle` rectangle's anchors follow the value.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // The share of the range one key press moves.
    float keyStep = 0.1f;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); listeners hear of a change only
    // when `notify` is set.
    void setValue(float value, bool notify = true);
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;

    void pointerDown(const UiFrame& frame, Vec2 pixel) override;
    void pointerDrag(const UiFrame& frame, Vec2 pixel) override;
    void submit() override {}
    bool keepsDrags() const override { return true; }
    bool stepValue(int direction) override;
    void start() override { showValue(); }

private:
    void setFromPointer(const UiFrame& frame, Vec2 pixel);
    void showValue();
    float value_ = 0.0f;
};

}  // namespace engine
