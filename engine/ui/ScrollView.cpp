/*
 * Moves a content rectangle inside a viewport by dragging, gliding or a normalized position. A
 * drag runs from beginDrag through drag to endDrag and leaves a speed in units per second, which
 * update spends frame by frame. Dragging and gliding both move the content through scrollBy, which
 * applies only the part that allowed() grants. The geometry is located again on each call, so
 * changes of layout need no notice here.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiRaycast.h"

namespace engine {
namespace {

// The largest move along one axis that keeps the content's span covering the view's,
// or, for content smaller than the view, inside it.
float clampAxis(float delta, float viewMin, float viewMax, float contentMin, float contentMax) {
    float lo = 0.0f;
    float hi = 0.0f;
    if (contentMax - contentMin >= viewMax - viewMin) {
        lo = viewMax - contentMax;  // moving left until the right edges meet
        // With a view of 0 to 100 and content from -50 to 250, the move may range from -150 to 50.
        hi = viewMin - contentMin;
    } else {
        lo = viewMin - contentMin;
        hi = viewMax - contentMax;
    }
    // Zero is kept within the range even if the content already lies past an edge. It can then
    // stay or move back but not go further out, and clamp gets its bounds in order.
    lo = std::min(lo, 0.0f);
    hi = std::max(hi, 0.0f);
    return std::clamp(delta, lo, hi);
}

}  // namespace

bool ScrollView::rects(Rect& view, Rect& box) const {
    RectTransform* inner = content.get();
    std::optional<UiFrame> frame = Canvas::locate(gameObject(), uiOutputSize(engine()));
    // The outputs are written only on success, so callers must check the result before using them.
    if (!inner || !frame) return false;
    view = frame->local;
    box = inner->layoutIn(view);
    return true;
}

Vec2 ScrollView::allowed(Vec2 delta) const {
    Rect viewLocal;
    Rect box;
    // Without a layout nothing may move; scrollBy then sees its delta refused and stops the speed
    // on that axis too.
    if (!rects(viewLocal, box)) return {};
    Vec2 out;
    if (horizontal) out.x = clampAxis(delta.x, viewLocal.min.x, viewLocal.max.x, box.min.x, box.max.x);
    if (vertical) out.y = clampAxis(delta.y, viewLocal.min.y, viewLocal.max.y, box.min.y, box.max.y);
    return out;
}

void ScrollView::scrollBy(Vec2 delta) {
    RectTransform* inner = content.get();
    if (!inner) return;
    Vec2 move = allowed(delta);
    inner->position += move;
    // Speed into an edge stops there.
    if (move.x != delta.x) velocity_.x = 0.0f;
    if (move.y != delta.y) velocity_.y = 0.0f;
}

Vec2 ScrollView::normalizedPosition() const {
    Rect view;
    Rect box;
    if (!rects(view, box)) return {};
    auto along = [](float viewMin, float viewSize, float boxMin, float boxSize) {
        // Room is how far the content can travel. A 300 long content starting at -50 in a 100 long
        // view at 0 has a room of 200 and stands at 0.25.
        float room = boxSize - viewSize;
        return room > 0.0f ? std::clamp((viewMin - boxMin) / room, 0.0f, 1.0f) : 0.0f;
    };
    return {along(view.min.x, view.size().x, box.min.x, box.size().x),
            along(view.min.y, view.size().y, box.min.y, box.size().y)};
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    Rect view;
    Rect box;
    RectTransform* inner = content.get();
    if (!inner || !rects(view, box)) return;
    auto shift = [](float t, float viewMin, float viewSize, float boxMin, float boxSize) {
        float room = boxSize - viewSize;
        // The inverse of the above, as a shift from the present place: with a room of 200, t = 0.5
        // wants the content to start 100 before the view.
        return room > 0.0f ? (viewMin - std::clamp(t, 0.0f, 1.0f) * room) - boxMin : 0.0f;
    };
    if (horizontal) inner->position.x += shift(position.x, view.min.x, view.size().x, box.min.x, box.size().x);
    if (vertical) inner->position.y += shift(position.y, view.min.y, view.size().y, box.min.y, box.size().y);
    velocity_ = {};
}

void ScrollView::beginDrag(Vec2 pixel) {
    dragging_ = true;
    lastPixel_ = pixel;
    velocity_ = {};
    // Real time is used here because drags must be timed even while game time stands still.
    lastDragTime_ = engine().time().realtimeSinceStartup();
    onBeginDrag.invoke(pixel);
}

void ScrollView::drag(Vec2 pixel, float pixelsPerUnit) {
    if (!dragging_) return;
    Vec2 delta = (pixel - lastPixel_) / (pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f);
    // A locked axis is cleared before scrollBy and the speed sample, so sideways pointer movement
    // leaves no speed on it.
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    lastPixel_ = pixel;
    scrollBy(delta);
    double now = engine().time().realtimeSinceStartup();
    double dt = now - lastDragTime_;
    // endDrag measures the pause before release from this moment.
    lastDragTime_ = now;
    if (dt > 0.0) {
        // Smoothed, so one uneven frame does not decide the glide.
        Vec2 sample = delta / static_cast<float>(dt);
        velocity_ = velocity_ * 0.5f + sample * 0.5f;
    }
    onDrag.invoke(pixel);
}

void ScrollView::endDrag(Vec2 pixel) {
    if (!dragging_) return;
    dragging_ = false;
    // A pointer that rested before letting go throws nothing.
    if (!inertia || engine().time().realtimeSinceStartup() - lastDragTime_ > 0.1) velocity_ = {};
    onEndDrag.invoke(pixel);
}

void ScrollView::awake() {
    if (!getComponent<RectMask>()) gameObject().addComponent<RectMask>();
}

void ScrollView::update() {
    if (dragging_ || (velocity_.x == 0.0f && velocity_.y == 0.0f)) return;
    float dt = engine().time().unscaledDeltaTime();
    if (dt <= 0.0f) return;
    scrollBy(velocity_ * dt);
    // The power makes the slowdown independent of frame rate: two steps of half a second multiply
    // to the same factor as one of a second.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    // Decay by a factor only creeps towards zero, so a speed below one unit per second ends the
    // glide.
    if (velocity_.length() < 1.0f) velocity_ = {};
}

void ScrollView::onDisable() {
    // Later drag and endDrag calls return early once this is cleared, until a new beginDrag.
    dragging_ = false;
    velocity_ = {};
}

}  // namespace engine
