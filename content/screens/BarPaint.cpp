/*
 * Paints a health bar as up to three rounded boxes: the track, the lighter lost part and the fill.
 * They share one sortingOrder, so the layering rests on the order in which they are added.
 */
#include "content/screens/BarPaint.h"

#include <algorithm>

#include "content/screens/ScreenStyle.h"

namespace screens {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr engine::Color kTrack = engine::Color::rgba8(0x14, 0x12, 0x1F, 230);

void roundedBox(engine::DrawList& list, const Rect& r, engine::Color color, int order, const engine::ScreenClip& clip) {
    Vec2 size = r.size();
    // A bar narrower than its two borders gives a negative inner size, which ends here.
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    engine::ShapeItem item;
    item.kind = engine::ShapeKind::RoundedBox;
    item.space = engine::DrawSpace::Screen;
    item.center = r.center();
    item.size = size;
    item.cornerRadius = std::min(size.x, size.y) * 0.5f;
    item.color = color;
    item.sortingOrder = order;
    item.clip = clip;
    list.add(item);
}

// The part of `inner` from share `from` to share `to` of its width, from the left edge (or
// the right one, mirrored).
Rect span(const Rect& inner, float from, float to, bool mirrored) {
    float width = inner.size().x;
    // For an inner box from x 0 to 100, shares 0 to 0.25 give 75 to 100 mirrored and 0 to 25
    // otherwise.
    if (mirrored) return {{inner.max.x - width * to, inner.min.y}, {inner.max.x - width * from, inner.max.y}};
    return {{inner.min.x + width * from, inner.min.y}, {inner.min.x + width * to, inner.max.y}};
}

}  // namespace

engine::Color lostShade(engine::Color fill) {
    // Moves each colour channel 60 % of the way to white: 0.5 becomes 0.8.
    constexpr float kLift = 0.6f;
    return {fill.r + (1.0f - fill.r) * kLift, fill.g + (1.0f - fill.g) * kLift, fill.b + (1.0f - fill.b) * kLift, fill.a};
}

void paintBar(engine::DrawList& list, const Rect& pixels, const BarLook& look, int sortingOrder,
              const engine::ScreenClip& clip) {
    roundedBox(list, pixels, kTrack, sortingOrder, clip);
    Rect inner{pixels.min + Vec2{look.border, look.border}, pixels.max - Vec2{look.border, look.border}};
    float fraction = std::clamp(look.fraction, 0.0f, 1.0f);
    // A lost value below fraction is raised to it, and the segment is then skipped.
    float lost = std::clamp(look.lost, fraction, 1.0f);
    // With fraction 0.5 and lost 0.7 this box runs from 0 to 0.7, and the fill then covers it up
    // to 0.5.
    if (lost > fraction) roundedBox(list, span(inner, 0.0f, lost, look.mirrored), lostShade(look.fill), sortingOrder, clip);
    if (fraction > 0.0f) roundedBox(list, span(inner, 0.0f, fraction, look.mirrored), look.fill, sortingOrder, clip);
}

}  // namespace screens
