/*
 * Clicks a widget by its object's name, but only if a real press could reach it. All objects are
 * scanned first to find a candidate and to note why there might be none, then the candidate is
 * tested with a raycast before it is submitted. The notes taken during the scan decide which
 * failure is reported.
 */
#include "engine/ui/ClickByName.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycast.h"

namespace engine {
namespace {

// Whether a press in the middle of the widget would reach it (or one of its children).
bool reachable(Engine& engine, const Selectable& widget) {
    Vec2 output = uiOutputSize(engine);
    std::optional<UiFrame> frame = Canvas::locate(widget.gameObject(), output);
    if (!frame) return false;
    // The middle of what shows of it: a tile half scrolled out of its view is pressed there.
    Rect shown = frame->pixels();
    // For a tile spanning x 0 to 100 with a clip from 60 to 200, the visible part is 60 to 100, so
    // the press lands at 80; the tile's own middle, 50, would be clipped away.
    if (frame->clip.on) {
        shown.min = {std::max(shown.min.x, frame->clip.min.x), std::max(shown.min.y, frame->clip.min.y)};
        shown.max = {std::min(shown.max.x, frame->clip.max.x), std::min(shown.max.y, frame->clip.max.y)};
    }
    std::optional<UiTarget> hit = uiRaycast(engine, shown.center(), output);
    return hit && (hit->object == &widget.gameObject() || hit->object->isChildOf(widget.gameObject()));
}

}  // namespace

ClickResult clickByName(Engine& engine, std::string_view name) {
    bool named = false;
    bool namedVisible = false;
    Selectable* visibleWidget = nullptr;
    bool hiddenWidget = false;
    for (GameObject* object : engine.allObjects()) {
        if (!object || object->destroyPending() || object->name() != name) continue;
        named = true;
        bool visible = object->activeInHierarchy();
        namedVisible = namedVisible || visible;
        auto* widget = object->getComponent<Selectable>();
        if (!widget) continue;
        // Names may repeat: the first visible, enabled widget wins, and hidden namesakes do not
        // block it.
        if (visible && widget->enabled() && !visibleWidget) visibleWidget = widget;
        if (!visible) hiddenWidget = true;
    }
    if (!named) return ClickResult::NotFound;
    // Hidden covers a widget on an inactive object, or a name whose objects are all inactive. A
    // visible object without an enabled widget is NotClickable, unless a hidden namesake has a
    // widget.
    if (!visibleWidget) return hiddenWidget || !namedVisible ? ClickResult::Hidden : ClickResult::NotClickable;
    if (!visibleWidget->interactable || !reachable(engine, *visibleWidget)) return ClickResult::NotClickable;
    visibleWidget->submit();
    return ClickResult::Clicked;
}

const char* clickResultName(ClickResult result) {
    switch (result) {
        case ClickResult::Clicked: return "clicked";
        case ClickResult::NotFound: return "not found";
        case ClickResult::Hidden: return "hidden";
        case ClickResult::NotClickable: return "not clickable";
    }
    // Reached only by a value outside the enumerators.
    return "not clickable";
}

}  // namespace engine
