/*
 * Walks the canvases of an engine as laid out for one output size and returns a message for each
 * layout rule broken. Every object met goes through Checker::visit, which drops what cannot be
 * seen or pressed, checks the rest one by one for text, margin and target size, and keeps them as
 * pieces. finish() then compares the pieces in pairs, so it has to come after the last walk.
 * Canvases must be visited in drawing order: the cover count and the plate rule both take an
 * earlier piece to lie beneath a later one.
 */
#include "tests/ui/LayoutChecker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace testing_support {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

// Below this opacity a drawn item is taken as not shown (a fade that has finished, an empty
// plate that only takes the pointer).
constexpr float kShown = 0.02f;
// Pixels of slack for rounding in the layout.
constexpr float kSlack = 0.5f;

// Holds two rectangles because the rules differ: target size uses the whole laid-out `pixels`,
// while margin, overlap and gap use `seen`. The object pointer is borrowed, so the objects must
// live until finish() is done.
struct Piece {
    const GameObject* object = nullptr;
    std::string path;
    Rect pixels;  // as laid out
    Rect seen;  // inside its clip
    int layer = 0;  // how many screen-filling covers lie below it
    bool stacks = false;
    bool target = false;
};

// Names joined from the nearest canvas above the object down to it, such as "hud/panel/label";
// what lies above that canvas is left out.
std::string pathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        path = o->name() + "/" + path;
        if (o->getComponent<engine::Canvas>()) break;
    }
    return path;
}

// The stacking mark is inherited: setting it on a container, or on the canvas itself, covers
// everything below. The search ends at the nearest canvas, after looking at it.
bool marked(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (const auto* rect = o->getComponent<engine::RectTransform>(); rect && rect->stacks) return true;
        if (o->getComponent<engine::Canvas>()) break;
    }
    return false;
}

bool isAncestor(const GameObject* a, const GameObject* b) {
    for (const GameObject* o = b->parent(); o; o = o->parent()) {
        if (o == a) return true;
    }
    return false;
}

// Whether `a` and `b` are parts of one widget: a target is among their common ancestors.
bool partsOfOneTarget(const GameObject* a, const GameObject* b) {
    for (const GameObject* o = a->parent(); o; o = o->parent()) {
        if (o->getComponent<engine::Canvas>()) return false;
        if (isAncestor(o, b) && o->getComponent<engine::Selectable>()) return true;
    }
    return false;
}

// The child of the lowest common ancestor of `a` and `b` on a's side: the subtree to move.
const GameObject* branchOf(const GameObject* a, const GameObject* b) {
    // For panel/row1/icon and panel/row2/label, the branch of the icon is row1. With no common
    // ancestor the loop runs out and the result is the topmost ancestor of `a`.
    const GameObject* branch = a;
    for (const GameObject* o = a->parent(); o; o = o->parent()) {
        if (o == b || isAncestor(o, b)) return branch;
        branch = o;
    }
    return branch;
}

Rect clipped(Rect r, const engine::ScreenClip& clip, Vec2 output) {
    // An active clip takes the place of the output bounds. When the rectangle lies wholly outside,
    // max ends up below min, a negative size that empty() also counts as empty.
    Rect bounds = clip.on ? Rect{clip.min, clip.max} : Rect{{0.0f, 0.0f}, output};
    r.min = {std::max(r.min.x, bounds.min.x), std::max(r.min.y, bounds.min.y)};
    r.max = {std::min(r.max.x, bounds.max.x), std::min(r.max.y, bounds.max.y)};
    return r;
}

bool empty(const Rect& r) { return r.max.x - r.min.x <= kSlack || r.max.y - r.min.y <= kSlack; }

// Whether painting the object's graphics puts anything visible on the output.
bool paintsSomething(const GameObject& object, const engine::UiFrame& frame) {
    // The graphics paint into a scratch list that is then dropped, so the test sees the final
    // colours, with fades applied, and not just the fields of the components.
    engine::DrawList list;
    for (const engine::Graphic* graphic : object.componentsOfType<engine::Graphic>()) {
        if (graphic->enabled()) graphic->paint(list, frame, 0);
    }
    for (const engine::ShapeItem& shape : list.shapes()) {
        if (shape.color.a > kShown) return true;
    }
    for (const engine::TextItem& text : list.texts()) {
        if (text.color.a > kShown && !text.text.empty()) return true;
    }
    return false;
}

// Rounds to whole numbers for the messages only; the comparisons use the exact values.
std::string units(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
    return buffer;
}

// The larger of the gaps along the two axes, not the diagonal: 10 across and 30 down gives 30.
// Touching or overlapping rectangles give 0.
float gapBetween(const Rect& a, const Rect& b) {
    float dx = std::max({0.0f, b.min.x - a.max.x, a.min.x - b.max.x});
    float dy = std::max({0.0f, b.min.y - a.max.y, a.min.y - b.max.y});
    return std::max(dx, dy);
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x + kSlack && outer.min.y <= inner.min.y + kSlack &&
           outer.max.x >= inner.max.x - kSlack && outer.max.y >= inner.max.y - kSlack;
}

// Needs more than one pixel in common on both axes, so neighbours that share an edge, or round
// into each other, do not count.
bool overlap(const Rect& a, const Rect& b) {
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > 1.0f &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > 1.0f;
}

class Checker {
public:
    // base_ is the canvas scale for this output. Pixel sizes are divided by it, so the limits in
    // the rules stay in layout units whatever the resolution.
    Checker(Vec2 output, const LayoutRules& rules)
        : output_(output), rules_(rules), base_(engine::Canvas::scaleFor(output)) {}

    void visit(GameObject& object, const engine::UiFrame& frame) {
        if (frame.alpha <= kShown) return;
        Rect pixels = frame.pixels();
        Rect seen = clipped(pixels, frame.clip, output_);
        if (empty(seen)) return;
        bool painted = paintsSomething(object, frame);
        const auto* selectable = object.getComponent<engine::Selectable>();
        // An enabled target stays in even when it paints nothing, since it still takes the
        // pointer.
        bool target = selectable && selectable->enabled();
        if (!painted && !target) return;
        bool fills = pixels.min.x <= kSlack && pixels.min.y <= kSlack && pixels.max.x >= output_.x - kSlack &&
                     pixels.max.y >= output_.y - kSlack;
        if (fills) {
            // The cover itself is neither checked nor kept. Pieces visited later get the higher
            // number, and checkPair skips pairs with different numbers, so a dialog is not
            // reported for overlapping the screen it covers.
            ++layer_;  // a cover: what lies under it is behind, not beside
            return;
        }
        Piece piece{&object, pathOf(object), pixels, seen, layer_, marked(object), target};
        checkText(piece, object, frame);
        // A text's own extent is its ink line, not its box: two boxes may overlap where their
        // lines do not.
        if (const auto* text = object.getComponent<engine::Text>(); text && !target && onlyText(object)) {
            piece.seen = clipped(inkOf(*text, frame), frame.clip, output_);
        }
        // Comes after the narrowing above, so a bare text is held to the margin by its line; its
        // empty box may reach into the margin.
        checkMargin(piece);
        if (target) checkTargetSize(piece);
        pieces_.push_back(std::move(piece));
    }

    std::vector<std::string> finish() {
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            for (std::size_t j = i + 1; j < pieces_.size(); ++j) checkPair(pieces_[i], pieces_[j]);
        }
        // Moves the messages out, so a checker can be finished only once.
        return std::move(problems_);
    }

private:
    void report(const Piece& piece, const std::string& what) { problems_.push_back(piece.path + ": " + what); }

    void checkText(const Piece& piece, const GameObject& object, const engine::UiFrame& frame) {
        const auto* text = object.getComponent<engine::Text>();
        if (!text || !text->enabled() || text->text().empty()) return;
        float box = frame.local.size().x;
        float fitted = text->fittedSize(box);
        // Dividing by base_ takes out the output's scale and leaves any scaling inside the canvas:
        // a fitted size of 20 at frame scale 0.75 with base 0.5 is drawn 30 units tall.
        float drawn = fitted * frame.scale / base_;
        if (drawn < rules_.minTextUnits - 0.05f) {
            report(piece, "text \"" + text->text() + "\" drawn " + units(drawn) + " units tall, below " +
                              units(rules_.minTextUnits));
        }
        float room = std::max(box - 2.0f * text->padding, 0.0f);
        // naturalWidth() belongs to the full size and is scaled in proportion: 300 wide at size 64
        // becomes 150 when fitted to 32. A size of zero would divide by zero, so it counts as no
        // width.
        float wide = text->size > 0.0f ? text->naturalWidth() * fitted / text->size : 0.0f;
        if (wide > room + kSlack) {
            report(piece, "text \"" + text->text() + "\" clipped: " + units(wide) + " wide in room for " + units(room));
        }
        if (fitted > frame.local.size().y + kSlack) {
            report(piece, "text \"" + text->text() + "\" clipped: line " + units(fitted) + " tall in a box " +
                              units(frame.local.size().y) + " tall");
        }
    }

    static bool onlyText(const GameObject& object) {
        // The text is itself a Graphic, so a count of one means nothing else is on the object. A
        // second graphic, such as a plate, may fill the whole box, and then the box has to count.
        return object.componentsOfType<engine::Graphic>().size() == 1;
    }

    // The pixels a text's line takes in its box, as aligned and shrunk when drawn.
    static Rect inkOf(const engine::Text& text, const engine::UiFrame& frame) {
        const Rect& box = frame.local;
        float fitted = text.fittedSize(box.size().x);
        float wide = text.size > 0.0f ? text.naturalWidth() * fitted / text.size : 0.0f;
        float left = box.min.x + text.padding;
        if (text.alignment == engine::TextAlign::Center) left = box.center().x - wide * 0.5f;
        if (text.alignment == engine::TextAlign::Right) left = box.max.x - text.padding - wide;
        float top = box.center().y - fitted * 0.5f;
        return {frame.toPixels({left, top}), frame.toPixels({left + wide, top + fitted})};
    }

    void checkMargin(const Piece& piece) {
        // Taken from the shorter side and used on all four: a share of 0.05 on 1920 x 1080 gives
        // 54 px.
        float m = rules_.safeMarginShare * std::min(output_.x, output_.y);
        const Rect& r = piece.seen;
        if (r.min.x >= m - kSlack && r.min.y >= m - kSlack && r.max.x <= output_.x - m + kSlack &&
            r.max.y <= output_.y - m + kSlack) {
            return;
        }
        report(piece, "inside the safe margin: (" + units(r.min.x) + ", " + units(r.min.y) + ") - (" + units(r.max.x) +
                          ", " + units(r.max.y) + ") px, margin " + units(m) + " px");
    }

    void checkTargetSize(const Piece& piece) {
        // Uses the unclipped size, so a button partly scrolled out of its clip is not reported as
        // too small.
        Vec2 size = piece.pixels.size() / base_;
        if (size.x < rules_.minTargetUnits - 0.05f || size.y < rules_.minTargetUnits - 0.05f) {
            report(piece, "target " + units(size.x) + " x " + units(size.y) + " units, below " +
                              units(rules_.minTargetUnits));
        }
    }

    // `a` is drawn before `b`. A piece wholly on an earlier one is on its backing plate.
    void checkPair(const Piece& a, const Piece& b) {
        // A parent and its descendants are meant to lie on each other, so such pairs are skipped.
        if (a.layer != b.layer || isAncestor(a.object, b.object) || isAncestor(b.object, a.object)) return;
        if (overlap(a.seen, b.seen)) {
            // Containment is accepted one way only. A later piece inside an earlier one is content
            // on a plate; a later piece that encloses the earlier one would hide it, and is
            // reported.
            if (a.stacks || b.stacks || partsOfOneTarget(a.object, b.object) || holds(a.seen, b.seen)) return;
            // Overlaps are reported once per pair of branches: if two rows collide, each with an
            // icon and a label, one message stands for all the colliding parts.
            auto key = std::make_pair(branchOf(a.object, b.object), branchOf(b.object, a.object));
            if (!overlapsSeen_.insert(key).second) return;
            report(a, "overlaps " + b.path + " (mark one to stack if meant)");
            return;
        }
        // Reached only without an overlap, so a pair gets at most one message.
        if (a.target && b.target) {
            float gap = gapBetween(a.seen, b.seen) / base_;
            if (gap < rules_.minTargetGapUnits - 0.05f) {
                report(a, "target " + units(gap) + " units from the target " + b.path + ", below " +
                              units(rules_.minTargetGapUnits));
            }
        }
    }

    Vec2 output_;
    LayoutRules rules_;
    float base_;
    int layer_ = 0;
    std::vector<Piece> pieces_;
    std::vector<std::string> problems_;
    std::set<std::pair<const GameObject*, const GameObject*>> overlapsSeen_;
};

}  // namespace

std::vector<std::string> layoutProblems(engine::Engine& engine, Vec2 output, const LayoutRules& rules) {
    // One checker serves all canvases, so pieces of different canvases are compared too.
    Checker checker(output, rules);
    for (engine::Canvas* canvas : engine::Canvas::inDrawingOrder(engine)) {
        canvas->walk(output, [&](GameObject& object, const engine::UiFrame& frame) {
            checker.visit(object, frame);
            return frame;
        });
    }
    return checker.finish();
}

}  // namespace testing_support
