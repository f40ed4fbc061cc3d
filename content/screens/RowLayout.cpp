/*
 * Works in two passes over the active children that have a rectangle: the first sums their widths
 * and gaps, the second places them from left to right.
 */
#include "content/screens/RowLayout.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void RowLayout::arrange() {
    std::vector<engine::RectTransform*> shown;
    float width = 0.0f;
    for (engine::GameObject* child : gameObject().children()) {
        auto* rect = child->getComponent<engine::RectTransform>();
        if (!rect || !child->activeSelf()) continue;
        width += (shown.empty() ? 0.0f : spacing) + rect->size.x;
        shown.push_back(rect);
    }
    // Children of 340 and 440 with a spacing of 24 make 804, so x starts at -402 and the centres
    // land at -232 and 182.
    float x = -0.5f * width;
    for (engine::RectTransform* rect : shown) {
        rect->place({0.5f, 0.5f}, {x + 0.5f * rect->size.x, 0.0f}, rect->size);
        x += rect->size.x + spacing;
    }
}
