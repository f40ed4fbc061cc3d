/*
 * Eases a list's vertical position every frame, towards either its rest position or the inside of
 * a limit, depending on how far it has strayed.
 */
#include "settings/ScrolViewByTesk.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

void ScrolViewByTesk::update() {
    engine::RectTransform* list = rectContainer.get();
    if (!list || distance.empty()) return;
    float y = list->position.y;
    float rest = distance[0];
    if (std::abs(y - rest) > kFreeRange) {
        if (y < minY) {
            // The target lies one unit inside the limit because easing only closes part of the gap
            // each frame; aimed at the limit itself, the list would creep towards it.
            LerpToBttn(minY + 1.0f);
        } else if (y > maxY) {
            LerpToBttn(maxY - 1.0f);
        }
    } else if (!dragging) {
        LerpToBttn(rest);
    }
}

void ScrolViewByTesk::LerpToBttn(float position) {
    engine::RectTransform* list = rectContainer.get();
    if (!list) return;
    // Real frame time: the list settles while the game is paused too.
    float t = engine().time().unscaledDeltaTime() * 20.0f;
    list->position.y = list->position.y + (position - list->position.y) * t;
}
