#pragma once
// The root of a screen-space UI: the object it sits on and every descendant with a
// RectTransform are laid out on a canvas of reference units and drawn over the game.
//
// The reference resolution (1920 x 1080) is scaled to the output so that it fits whole: the
// canvas keeps at least 1920 x 1080 reference units and gains width on wider screens (21:9)
// or height on taller ones (4:3). Anchor to the edges what belongs at an edge; what is
// anchored to the centre keeps its place. Higher sortingOrder canvases are drawn (and take
// the pointer) above lower ones, and of equal ones the later made; within a canvas later
// children are above earlier ones.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/GameObject.h"
#include "engine/render/Drawable.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas : public Drawable {
public:
    static constexpr Vec2 kReferenceResolution{1920.0f, 1080.0f};
    // Screen items of canvases start here, above the on-screen sticks' pictures; each canvas
    // draws in a band of its own, one order per object (a canvas of more objects than a band
    // holds runs into the next one's).
    static constexpr int kFirstSortingOrder = 2000;
    static constexpr int kOrdersPerCanvas = 4096;
    // The edge band nothing is drawn in, as a share of the output's shorter side.
    static constexpr float kSafeMarginShare = 0.04f;

    int sortingOrder = 0;

    // Output pixels per reference unit.
    static float scaleFor(Vec2 output);
    // The canvas's whole rectangle on an output of this size.
    UiFrame rootFrame(Vec2 output) const;

    // Visits the canvas's visible objects in drawing order (parents before children): the
    // visitor, called as visit(GameObject&, const UiFrame&), returns the frame the object's
    // children are laid out in. It must not add, remove or re-parent objects.
    template <class Visit>
    void walk(Vec2 output, Visit&& visit) {
        UiFrame root = rootFrame(output);
        walkChildren(gameObject(), visit(gameObject(), root), visit);
    }

    // Where an object of a canvas lies; empty when it is not under an enabled canvas.
    static std::optional<UiFrame> locate(const GameObject& object, Vec2 output);
    // The enabled canvases on active objects, bottom first.
    static std::vector<Canvas*> inDrawingOrder(Engine& engine);

    void draw(DrawList& list) override;

private:
    template <class Visit>
    static void walkChildren(GameObject& object, const UiFrame& frame, Visit& visit) {
        // Visitors only read the tree, so the child list is walked in place.
        for (GameObject* child : object.children()) {
            if (!child->activeInHierarchy() || child->destroyPending()) continue;
            const auto* rect = child->getComponent<RectTransform>();
            if (!rect || child->getComponent<Canvas>()) continue;  // a nested canvas draws itself
            UiFrame inner = visit(*child, frame.child(*rect));
            if (const auto* mask = child->getComponent<RectMask>(); mask && mask->enabled()) inner = inner.clippedToSelf();
            walkChildren(*child, inner, visit);
        }
    }
    int drawingRank();
};

}  // namespace engine
