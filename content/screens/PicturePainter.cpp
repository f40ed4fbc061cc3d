/*
 * All drawing goes through shape, which applies the frame's shade and alpha to the colour, has
 * unitShape turn unit-box measures into a draw item and adds that to the list. circle and stroke
 * are special cases of it, and paintStick is built from those two. The painter keeps references to
 * the frame and the list, so it must not outlive either.
 */
#include "content/screens/PicturePainter.h"

#include <cmath>

#include "content/screens/UnitShape.h"

using engine::Color;
using engine::ShapeKind;
using engine::Vec2;

PicturePainter::PicturePainter(const engine::UiFrame& frame, int order, engine::DrawList& list)
    : pixels_(frame.pixels()), frame_(frame), order_(order), list_(list) {
    // The width alone is the unit for both axes, which keeps circles round in a rectangle that is
    // not square.
    side_ = pixels_.size().x;
    center_ = pixels_.center();
}

// A rectangle 200 wide and 100 tall gives 0.5. The fallback avoids dividing by a zero width.
float PicturePainter::aspect() const { return side_ > 0.0f ? pixels_.size().y / side_ : 1.0f; }

void PicturePainter::shape(ShapeKind kind, Vec2 at, Vec2 size, Color color, float rotation, float radius) {
    Color shaded{color.r * frame_.shade, color.g * frame_.shade, color.b * frame_.shade, color.a * frame_.alpha};
    list_.add(unitShape(kind, center_, side_, at, size, rotation, radius, shaded, order_, frame_.clip));
}

void PicturePainter::circle(Vec2 at, float diameter, Color color) {
    shape(ShapeKind::Circle, at, {diameter, diameter}, color);
}

void PicturePainter::stroke(Vec2 a, Vec2 b, float width, Color color) {
    Vec2 d = b - a;
    float angle = std::atan2(d.y, d.x) * engine::kRadToDeg;
    // Half a width is added past each end, so the round caps are centred on a and b and two
    // strokes sharing a joint meet without a notch: points 0.3 apart at width 0.045 give a capsule
    // 0.345 long.
    shape(ShapeKind::Capsule, (a + b) * 0.5f, {d.length() + width, width}, color, angle);
}

void paintStick(PicturePainter& p, const StickPose& pose, const StickLook& look) {
    for (std::size_t side = 0; side < 2; ++side) {
        p.stroke(pose.hip, pose.knees[side], look.limb, look.color);
        p.stroke(pose.knees[side], pose.feet[side], look.limb, look.color);
        p.stroke(pose.neck, pose.elbows[side], look.limb, look.color);
        p.stroke(pose.elbows[side], pose.hands[side], look.limb, look.color);
    }
    p.stroke(pose.neck, pose.hip, look.trunk, look.color);
    p.circle(pose.head, look.head, look.color);
}
