/*
 * Lays out a canvas's object tree for a given output size and paints it into a draw list.
 * rootFrame makes the starting frame, and walk derives each child's frame from its parent's while
 * draw paints the graphics. locate repeats that layout for a single object, going up to its canvas
 * and back down. drawingRank must agree with inDrawingOrder, as draw takes its band of orders from
 * it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::scaleFor(Vec2 output) {
    // The smaller ratio makes the whole reference fit: 1600 x 1200 gives min(0.833, 1.111) =
    // 0.833, a canvas of 1920 x 1440 units. An output without area gives 1, so rootFrame never
    // divides by zero.
    float s = std::min(output.x / kReferenceResolution.x, output.y / kReferenceResolution.y);
    return s > 0.0f ? s : 1.0f;
}

UiFrame Canvas::rootFrame(Vec2 output) const {
    float s = scaleFor(output);
    UiFrame frame;
    frame.local = {{0.0f, 0.0f}, output / s};
    frame.scale = s;
    if (const auto* rect = getComponent<RectTransform>()) frame.alpha = rect->alpha;
    if (const UiSystem* ui = engine().service<UiSystem>()) frame.interfaceScale = ui->interfaceScale();
    // On a 1920 x 1080 output this is 0.04 * 1080 = 43.2 pixels on all four sides.
    float margin = kSafeMarginShare * std::min(output.x, output.y);
    frame.safePixels = {{margin, margin}, {output.x - margin, output.y - margin}};
    return frame;
}

std::optional<UiFrame> Canvas::locate(const GameObject& object, Vec2 output) {
    std::vector<const GameObject*> chain;
    const Canvas* canvas = nullptr;
    for (const GameObject* o = &object; o; o = o->parent()) {
        // The canvas's own object stays out of the chain because rootFrame already stands for it.
        if ((canvas = o->getComponent<Canvas>())) break;
        chain.push_back(o);
    }
    if (!canvas || !canvas->isActiveAndEnabled()) return std::nullopt;
    UiFrame frame = canvas->rootFrame(output);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const auto* rect = (*it)->getComponent<RectTransform>();
        // walk skips such an object together with its children, so there is no place to report.
        if (!rect) return std::nullopt;
        frame = frame.child(*rect);
        const auto* mask = (*it)->getComponent<RectMask>();
        // A mask clips what is below it, not its own object, so the mask of the object asked for
        // is left out.
        if (mask && mask->enabled() && *it != &object) frame = frame.clippedToSelf();
    }
    return frame;
}

std::vector<Canvas*> Canvas::inDrawingOrder(Engine& engine) {
    std::vector<Canvas*> out;
    for (Canvas* canvas : engine.enabledOfType<Canvas>()) out.push_back(canvas);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

int Canvas::drawingRank() {
    // The place inDrawingOrder gives this canvas, counted without building the list.
    int rank = 0;
    bool seen = false;
    for (const Canvas* canvas : engine().enabledOfType<Canvas>()) {
        if (canvas == this) {
            seen = true;
            continue;
        }
        // Equal orders count only when listed before this canvas, which matches the stable sort:
        // with orders 0, 5, 0 the third canvas gets rank 1.
        if (canvas->sortingOrder < sortingOrder || (canvas->sortingOrder == sortingOrder && !seen)) ++rank;
    }
    if (seen) return rank;
    // A canvas that is not in the enabled list is placed after all that are.
    return static_cast<int>(engine().enabledOfType<Canvas>().size());
}

void Canvas::draw(DrawList& list) {
    Vec2 output{static_cast<float>(list.width), static_cast<float>(list.height)};
    UiSystem* ui = engine().service<UiSystem>();
    const Selectable* focused = ui ? ui->focused() : nullptr;
    // Each canvas has its own band of orders, by its place among the canvases, so two canvases
    // never interleave (their items would at equal sortingOrder).
    int order = kFirstSortingOrder + drawingRank() * kOrdersPerCanvas;
    walk(output, [&](GameObject& object, const UiFrame& laidOut) {
        UiFrame frame = laidOut;
        if (const auto* selectable = object.getComponent<Selectable>()) {
            // This frame is also returned to walk, so the children follow the widget's look.
            frame = selectable->look(laidOut);
            if (selectable == focused) UiSystem::paintFocus(list, frame, order);
        }
        for (const Graphic* graphic : object.componentsOfType<Graphic>()) {
            if (graphic->enabled()) graphic->paint(list, frame, order);
        }
        // Rises even for an object without graphics; all graphics of one object share an order.
        ++order;
        return frame;
    });
}

}  // namespace engine
