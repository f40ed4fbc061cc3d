/*
 * Lists the pointer targets by walking the canvases in drawing order and reversing the result, so
 * the first entry whose frame contains a pixel is the topmost. UiSystem relies on that order for
 * presses, focus and the back button.
 */
#include "engine/ui/UiRaycast.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

// One enabled component of either kind is enough: a disabled PointerTarget does not keep a Graphic
// on the same object from taking the pointer.
bool takesPointer(const GameObject& object) {
    for (const PointerTarget* target : object.getComponents<PointerTarget>()) {
        if (target->enabled()) return true;
    }
    for (const Graphic* graphic : object.getComponents<Graphic>()) {
        if (graphic->enabled() && graphic->raycastTarget) return true;
    }
    return false;
}

std::vector<UiTarget> uiTargets(Engine& engine, Vec2 output) {
    std::vector<UiTarget> out;
    for (Canvas* canvas : Canvas::inDrawingOrder(engine)) {
        canvas->walk(output, [&out](GameObject& object, const UiFrame& frame) {
            if (takesPointer(object)) out.push_back({&object, frame});
            return frame;
        });
    }
    // Targets drawn as A, B, C come out as C, B, A.
    std::reverse(out.begin(), out.end());
    return out;
}

std::optional<UiTarget> uiRaycast(Engine& engine, Vec2 pixel, Vec2 output) {
    for (const UiTarget& target : uiTargets(engine, output)) {
        if (target.frame.hits(pixel)) return target;
    }
    return std::nullopt;
}

Vec2 uiOutputSize(Engine& engine) {
    if (const InputSystem* input = engine.service<InputSystem>()) return input->outputSize();
    return Canvas::kReferenceResolution;
}

}  // namespace engine
