/*
 * Draws the title's two fighters from capsules, circles and boxes. paint fits a 3:2 picture into
 * the object's rectangle and passes fixed joint tables to drawFigure, which works in picture
 * units; Canvas turns those into screen pixels and appends the shapes to the draw list. The shapes
 * of one paint share a sorting order, so the order of the calls layers them. A second, flipped
 * Canvas on the same origin draws the reflection from the same tables.
 */
#include "content/menu/FighterPose.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using engine::Color;
using engine::ShapeItem;
using engine::ShapeKind;
using engine::Vec2;

constexpr float kAspect = 1.5f;  // width over height of the picture's box
// Thicknesses are shares of the picture's height: at a unit of 400 pixels a limb is 0.075 * 400 =
// 30 wide.
constexpr float kLimb = 0.075f;
constexpr float kTorso = 0.13f;
constexpr float kHead = 0.17f;
constexpr float kJoint = 0.09f;

// A figure's joints in picture units: height 1, x from the box's left edge, y up from the line.
struct Figure {
    Vec2 neck, hip, head;
    // Index 0 is the far limb and 1 the near one; drawFigure shades and layers them by it.
    std::array<Vec2, 2> elbow, hand, knee, foot;
};

constexpr Figure kKicker{{0.30f, 0.76f},
                         {0.40f, 0.45f},
                         {0.26f, 0.88f},
                         {{{0.18f, 0.64f}, {0.40f, 0.70f}}},
                         {{{0.12f, 0.50f}, {0.48f, 0.78f}}},
                         {{{0.34f, 0.24f}, {0.62f, 0.56f}}},
                         {{{0.30f, 0.02f}, {0.86f, 0.64f}}}};

constexpr Figure kThrown{{1.14f, 0.62f},
                         {1.00f, 0.38f},
                         {1.22f, 0.72f},
                         {{{1.28f, 0.70f}, {1.04f, 0.78f}}},
                         {{{1.36f, 0.86f}, {0.98f, 0.94f}}},
                         {{{0.86f, 0.30f}, {0.96f, 0.18f}}},
                         {{{0.78f, 0.14f}, {0.90f, 0.02f}}}};

class Canvas {
public:
    Canvas(Vec2 origin, float unit, int order, engine::DrawList& list, bool mirrored = false)
        : origin_(origin), unit_(unit), order_(order), list_(list), flip_(mirrored ? -1.0f : 1.0f) {}

    // Adding width to the length puts the centres of the round ends on a and b, so bars meeting at
    // a joint overlap without a notch. From the kicker's hip to the near knee d is (0.22, 0.11),
    // 0.246 long, so the capsule measures 0.321 at about 27 degrees.
    void bar(Vec2 a, Vec2 b, float width, Color color) const {
        Vec2 d = b - a;
        float angle = std::atan2(d.y, d.x) * engine::kRadToDeg;
        add(ShapeKind::Capsule, (a + b) * 0.5f, {d.length() + width, width}, angle, color);
    }
    void dot(Vec2 at, float diameter, Color color) const {
        add(ShapeKind::Circle, at, {diameter, diameter}, 0.0f, color);
    }
    void box(Vec2 at, Vec2 size, Color color) const { add(ShapeKind::Box, at, size, 0.0f, color); }

private:
    void add(ShapeKind kind, Vec2 at, Vec2 size, float rotation, Color color) const {
        ShapeItem item;
        item.kind = kind;
        item.space = engine::DrawSpace::Screen;
        // Screen y grows downward and picture y upward, hence the minus. With flip_ at -1 a point
        // lands as far below the line, and the rotation must change sign along with it.
        item.center = {origin_.x + at.x * unit_, origin_.y - flip_ * at.y * unit_};
        item.size = size * unit_;
        item.rotation = flip_ * rotation;
        item.color = color;
        item.sortingOrder = order_;
        list_.add(item);
    }
    Vec2 origin_;
    float unit_;
    int order_;
    engine::DrawList& list_;
    float flip_;  // -1 draws the picture upside down about the line
};

// Opaque, so the reflection's overlapping limbs read as one shape.
Color blend(Color ground, Color color, float share) {
    // At a share of 0.2 a channel going from 0.5 to 1.0 becomes 0.6; alpha is taken from color
    // unmixed.
    auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return {mix(ground.r, color.r), mix(ground.g, color.g), mix(ground.b, color.b), color.a};
}

void drawFigure(const Canvas& c, const Figure& f, Color body) {
    Color far = Color{body.r * 0.72f, body.g * 0.72f, body.b * 0.72f, body.a};
    // The far limbs first, in a darker shade, so the near ones read in front.
    c.bar(f.neck, f.elbow[0], kLimb, far);
    c.bar(f.elbow[0], f.hand[0], kLimb, far);
    c.bar(f.hip, f.knee[0], kLimb, far);
    c.bar(f.knee[0], f.foot[0], kLimb, far);
    c.bar(f.hip, f.neck, kTorso, body);
    c.dot(f.head, kHead, body);
    c.bar(f.neck, f.elbow[1], kLimb, body);
    c.bar(f.elbow[1], f.hand[1], kLimb, body);
    c.bar(f.hip, f.knee[1], kLimb, body);
    c.bar(f.knee[1], f.foot[1], kLimb, body);
    for (Vec2 joint : {f.elbow[1], f.knee[1], f.hip}) c.dot(joint, kJoint, body);
}

// Short rays around the point where the kick lands.
void drawSpark(const Canvas& c, Vec2 at, Color color) {
    constexpr int kRays = 7;
    for (int i = 0; i < kRays; ++i) {
        // The rays step by 320 / 7, about 45.7 degrees, from 20 to 294, which leaves a wider gap
        // of about 86 degrees at the lower right.
        float a = (20.0f + 320.0f * static_cast<float>(i) / kRays) * engine::kDegToRad;
        Vec2 dir{std::cos(a), std::sin(a)};
        c.bar(at + dir * 0.05f, at + dir * 0.11f, 0.022f, color);
    }
}

}  // namespace

void FighterPose::paint(engine::DrawList& list, const engine::UiFrame& frame, int sortingOrder) const {
    engine::Rect pixels = frame.pixels();
    Vec2 size = pixels.size();
    // The tighter side sets the unit: a 600 by 300 rectangle gives min(300, 400) = 300, a picture
    // 450 wide that starts 75 from the left. An empty rectangle gives 0 and draws nothing.
    float unit = std::min(size.y, size.x / kAspect);
    if (unit <= 0.0f) return;
    Vec2 origin{pixels.center().x - unit * kAspect * 0.5f, pixels.center().y + size.y * 0.5f};
    Canvas c(origin, unit, sortingOrder, list);
    for (float x : {0.34f, 0.9f}) c.box({x, 0.0f}, {0.34f, 0.024f}, shaded(Color{0, 0, 0, 0.35f}, frame));
    // Their reflection in the lower half, where the arena's pull turns the other way.
    if (reflection) {
        Canvas mirror(origin, unit, sortingOrder, list, true);
        constexpr float kReflection = 0.2f;
        drawFigure(mirror, kThrown, shaded(blend(mirrorGround, thrown, kReflection), frame));
        drawFigure(mirror, kKicker, shaded(blend(mirrorGround, kicker, kReflection), frame));
    }
    drawFigure(c, kThrown, shaded(thrown, frame));
    drawFigure(c, kKicker, shaded(kicker, frame));
    drawSpark(c, {0.93f, 0.63f}, shaded(spark, frame));
}
