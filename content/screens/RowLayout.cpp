/*
 * arrange works in two passes, because the first child's place depends on the total length: it
 * sums the active children's sizes, then places their centres. It runs again on every late update,
 * so changed sizes or visibility need no call, and positions set elsewhere are overwritten.
 */
#include "content/screens/RowLayout.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void RowLayout::arrange() {
    std::vector<engine::RectTransform*> shown;
    float length = 0.0f;
    for (engine::GameObject* child : gameObject().children()) {
        auto* rect = child->getComponent<engine::RectTransform>();
        if (!rect || !child->activeSelf()) continue;
        length += (shown.empty() ? 0.0f : spacing) + (vertical ? rect->size.y : rect->size.x);
        shown.push_back(rect);
    }
    // Two children 100 long with 24 between them measure 224, so the run starts at -112 and their
    // centres land at -62 and 62.
    float at = -0.5f * length;
    for (engine::RectTransform* rect : shown) {
        float along = vertical ? rect->size.y : rect->size.x;
        engine::Vec2 position = vertical ? engine::Vec2{0.0f, at + 0.5f * along} : engine::Vec2{at + 0.5f * along, 0.0f};
        rect->place({0.5f, 0.5f}, position, rect->size);
        at += along + spacing;
    }
}
