#pragma once
// A vertical list that springs back to its rest position when let go near it, and is held
// inside its limits once pulled far from it (even while still dragged).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

class ScrolViewByTesk : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectContainer;
    float maxY = 0.0f;
    float minY = 0.0f;
    // Element 0 is the rest position.
    std::vector<float> distance;

    // How far from rest (reference units) the list may go before it is held in its limits.
    static constexpr float kFreeRange = 240.0f;

    void update() override;

    void LerpToBttn(float position);
    // Bound to the list's drag events.
    void StartDrag() { dragging = true; }
    void UnDrag() { dragging = false; }

private:
    bool dragging = false;
};
