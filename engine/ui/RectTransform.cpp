/*
 * Computes where UI rectangles land. layoutIn works in layout units and ignores scale;
 * UiFrame::child turns its result into a map to output pixels, adding what the parent passes down.
 * Each scaling here changes origin and scale together so that one chosen point keeps its pixel.
 * Clips and the safe area are already in pixels, so children inherit them unconverted.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void RectTransform::place(Vec2 anchor, Vec2 positionFromAnchor, Vec2 fixedSize) {
    anchorMin = anchor;
    anchorMax = anchor;
    pivot = anchor;
    position = positionFromAnchor;
    size = fixedSize;
}

void RectTransform::stretch(float inset) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    position = {};
    // The centred pivot splits the reduction evenly: an inset of 20 in a 1000 x 600 parent gives a
    // 960 x 560 rectangle from (20, 20) to (980, 580).
    size = {-2.0f * inset, -2.0f * inset};
}

Rect RectTransform::layoutIn(const Rect& parent) const {
    Vec2 extent = parent.size();
    Vec2 boxMin{parent.min.x + anchorMin.x * extent.x, parent.min.y + anchorMin.y * extent.y};
    Vec2 boxMax{parent.min.x + anchorMax.x * extent.x, parent.min.y + anchorMax.y * extent.y};
    Vec2 box = boxMax - boxMin;
    Vec2 full = box + size;
    // The pivot is used twice, as a point of the anchor box here and of the final rectangle below.
    // Placed at anchor (1, 1) with position (-40, -40) and size 120 in a 1920 x 1080 parent, the
    // pivot is at (1880, 1040) and min at (1760, 920).
    Vec2 pivotAt = boxMin + Vec2{box.x * pivot.x, box.y * pivot.y} + position + offset;
    Vec2 min = pivotAt - Vec2{full.x * pivot.x, full.y * pivot.y};
    return {min, min + full};
}

UiFrame UiFrame::child(const RectTransform& rect) const {
    UiFrame out;
    out.local = rect.layoutIn(local);
    Vec2 extent = out.local.size();
    Vec2 pivotAt = out.local.min + Vec2{extent.x * rect.pivot.x, extent.y * rect.pivot.y};
    // Scaling around the pivot: pixel = origin + (pivot + (p - pivot) * k) * scale.
    out.origin = origin + pivotAt * (scale * (1.0f - rect.scale));
    out.scale = scale * rect.scale;
    out.alpha = alpha * rect.alpha;
    out.shade = shade;
    out.clip = clip;
    out.interfaceScale = interfaceScale;
    out.safePixels = safePixels;
    if (rect.growsWithInterface && interfaceScale > 1.0f) out.growAround(pivotAt);
    return out;
}

// Grows by the interface scale around the pivot, capped where a side would leave the safe
// area; a rectangle already reaching out of it does not grow.
void UiFrame::growAround(Vec2 pivotLocal) {
    Rect r = pixels();
    Vec2 p = toPixels(pivotLocal);
    float k = interfaceScale;
    auto cap = [&k](float room, float reach) {
        // With 300 pixels of room and a reach of 200, growth stops at 1.5. A side within half a
        // pixel of the pivot hardly moves and would make the division blow up, so it sets no cap.
        if (reach > 0.5f) k = std::min(k, room / reach);
    };
    cap(p.x - safePixels.min.x, p.x - r.min.x);
    cap(safePixels.max.x - p.x, r.max.x - p.x);
    cap(p.y - safePixels.min.y, p.y - r.min.y);
    cap(safePixels.max.y - p.y, r.max.y - p.y);
    // Cleared before the early return, so marked descendants do not grow even when this rectangle
    // could not.
    interfaceScale = 1.0f;
    if (k <= 1.0f) return;
    // Needs the scale from before the growth, so it must come ahead of the next line.
    origin = origin + pivotLocal * (scale * (1.0f - k));
    scale *= k;
}

UiFrame UiFrame::clippedToSelf() const {
    UiFrame out = *this;
    Rect own = pixels();
    if (!clip.on) {
        out.clip = {true, own.min, own.max};
        return out;
    }
    out.clip.min = {std::max(clip.min.x, own.min.x), std::max(clip.min.y, own.min.y)};
    // Clips that do not overlap leave min beyond max, and then hits is false for every pixel.
    out.clip.max = {std::min(clip.max.x, own.max.x), std::min(clip.max.y, own.max.y)};
    return out;
}

bool UiFrame::hits(Vec2 pixel) const {
    if (!pixels().contains(pixel)) return false;
    return !clip.on || Rect{clip.min, clip.max}.contains(pixel);
}

UiFrame UiFrame::scaledAboutCenter(float k) const {
    UiFrame out = *this;
    // The clip is left alone, so a widget that grows inside a mask is still cut at the mask's
    // edge.
    out.origin = origin + local.center() * (scale * (1.0f - k));
    out.scale = scale * k;
    return out;
}

}  // namespace engine
