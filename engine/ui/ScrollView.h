#pragma once
// A viewport that scrolls its content (a child RectTransform, usually larger than the
// viewport) when dragged, horizontally, vertically or both. Let go while moving, the content
// glides on and slows down (on real time, so it also glides while the game is paused); it
// never leaves the viewport uncovered. A press on a button inside that moves further than
// dragThreshold becomes a drag of the view and the button is not clicked. The content is
// clipped to the viewport.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollView : public PointerTarget {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // The share of its speed a gliding content keeps after one second.
    float decelerationRate = 0.135f;
    float dragThreshold = 12.0f;  // reference units
    // How far one turn of the mouse wheel scrolls (reference units).
    static constexpr float kWheelStep = 120.0f;

    // The pointer position in output pixels. Begin comes once the drag passes the threshold.
    UiEvent<Vec2> onBeginDrag;
    UiEvent<Vec2> onDrag;
    UiEvent<Vec2> onEndDrag;

    bool dragging() const { return dragging_; }
    // Reference units per second.
    Vec2 velocity() const { return velocity_; }
    void stop() { velocity_ = {}; }
    // Moves the content by this much (reference units), kept covering the viewport.
    void scrollBy(Vec2 delta);
    // Where the content is along each axis: 0 at its start (left, top), 1 at its end; 0 on an
    // axis where it fits in the view. Paged scrollers snap with these.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);

    // Called by the UI system.
    void beginDrag(Vec2 pixel);
    void drag(Vec2 pixel, float pixelsPerUnit);
    void endDrag(Vec2 pixel);

    // Adds the RectMask that keeps the content inside the viewport, unless there is one.
    void awake() override;
    void update() override;
    void onDisable() override;

private:
    // How far the content may still move by `delta` without uncovering the viewport.
    Vec2 allowed(Vec2 delta) const;
    // The viewport's and the content's rectangles in layout units.
    bool rects(Rect& view, Rect& box) const;

    bool dragging_ = false;
    Vec2 lastPixel_;
    Vec2 velocity_;
    double lastDragTime_ = 0.0;
};

}  // namespace engine
