#pragma once
// A row of buttons that glides so the button nearest a centre mark comes to rest on it
// once the player lets go. The row's first button is on the mark when the row's x is 0.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class ScrollRectSnap_CS : public engine::Component {
public:
    engine::Ref<engine::RectTransform> panel;
    // At least two; the spacing of the first two is the row's spacing.
    std::vector<engine::Ref<engine::Button>> bttn;
    engine::Ref<engine::RectTransform> center;

    void start() override;
    void update() override;

    void LerpToBttn(int position);
    // Bound to the row's drag events.
    void StartDrag() { dragging = true; }
    void EndDrag() { dragging = false; }

    int nearestButton() const { return minButtonNum; }
    int spacing() const { return bttnDistance; }

private:
    std::vector<float> distance;
    bool dragging = false;
    int bttnDistance = 0;
    int minButtonNum = 0;
};
