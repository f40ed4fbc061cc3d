#pragma once
// The rectangle of a UI object, laid out inside its parent's rectangle (the canvas for a
// top-level object). Units are the canvas's reference units; x right, y down, and an anchor
// or pivot of (0, 0) is the top left corner, (1, 1) the bottom right.
//
// The anchors pick a point or a box of the parent's rectangle (fractions of it); `size` is
// added to the anchor box (so with the anchors together it is the whole size, with them apart
// a margin); `position` moves the pivot away from its place in the anchor box. `scale` (around
// the pivot) and `alpha` pass down to the children; show and hide effects drive them.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform : public Component {
public:
    RectTransform() { ignoreContacts(); }

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;  // of the pivot from its anchor point
    Vec2 size{100.0f, 100.0f};
    float scale = 1.0f;
    float alpha = 1.0f;
    // Moves the object by this much on top of `position` (slide effects use it).
    Vec2 offset;
    // Drawn over its neighbours on purpose (a badge on a tile's corner, a lock over a card):
    // layout checks let it and its children overlap them.
    bool stacks = false;
    // Grows with the interface scale around its pivot, as far as the safe area allows (a
    // panel's card); its children grow with it.
    bool growsWithInterface = false;

    // Anchored at one point of the parent (both anchors there), with the pivot at the same
    // point of this rectangle: place({0, 0}, {40, 40}, {120, 120}) keeps a 120 square 40 in
    // from the top left corner.
    void place(Vec2 anchor, Vec2 positionFromAnchor, Vec2 fixedSize);
    // Fills the parent, less `inset` on every side.
    void stretch(float inset = 0.0f);

    // This rectangle inside a parent rectangle, before scale.
    Rect layoutIn(const Rect& parent) const;
};

// Where a laid-out UI object lands on the screen: its rectangle in layout units and the map
// from layout units to output pixels (pixel = origin + point * scale), with the opacity and
// shade (1 = as coloured, lower = darker) its parents pass down.
struct UiFrame {
    Rect local;
    Vec2 origin;
    float scale = 1.0f;
    float alpha = 1.0f;
    float shade = 1.0f;
    // Set inside a RectMask: nothing outside it is drawn or hit.
    ScreenClip clip;
    // The interface scale still to apply to a rectangle marked to grow, and the output's safe
    // area (pixels) it must stay inside; a grown rectangle passes 1 to its children.
    float interfaceScale = 1.0f;
    Rect safePixels;

    Vec2 toPixels(Vec2 p) const { return origin + p * scale; }
    Rect pixels() const { return {toPixels(local.min), toPixels(local.max)}; }
    // The frame of a child laid out inside this one.
    UiFrame child(const RectTransform& rect) const;
    // Applies the interface scale around a point of the rectangle (layout units); see child.
    void growAround(Vec2 pivotLocal);
    // The same frame shrunk or grown by `k` around the centre of its rectangle.
    UiFrame scaledAboutCenter(float k) const;
    // The same frame clipped to its own rectangle as well.
    UiFrame clippedToSelf() const;
    // Whether a pixel is inside the rectangle and the clip.
    bool hits(Vec2 pixel) const;
};

}  // namespace engine
