/*
 * Draws the screens' icons from a few primitive shapes instead of bitmaps. A call to paintIcon
 * wraps its centre, side, colour, order and clip in a short-lived Painter, and a switch on the
 * kind then either places shapes directly or hands the Painter to a helper for the longer
 * drawings. Coordinates are fractions of the icon's side with (0, 0) at the centre, x to the right
 * and y up, so about -0.5 to 0.5 stays inside the square. Each shape passes through Painter::add,
 * which has unitShape convert it and appends the result to the caller's draw list. Nothing is kept
 * between calls.
 */
#include "content/screens/IconPainter.h"

#include <cmath>

#include "content/screens/UnitShape.h"

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vec2;

// The alpha of these two is replaced in coin() by the caller's, so only their red, green and blue
// matter.
constexpr Color kCoinFace = Color::rgba8(0xFF, 0xC8, 0x3D);
constexpr Color kCoinRim = Color::rgba8(0xC9, 0x8A, 0x1B);

// Adds shapes given in the icon's unit square.
class Painter {
public:
    // Keeps a reference to the draw list, so a Painter must not outlive it; paintIcon uses one
    // only within its own call.
    Painter(Vec2 center, float side, Color color, int order, engine::ScreenClip clip, engine::DrawList& list)
        : center_(center), side_(side), color_(color), order_(order), clip_(clip), list_(list) {}

    // Position is the shape's centre and rotation is in degrees anticlockwise. An unrotated
    // Triangle points right, its size being base-to-tip length, then base width; 90 turns it up,
    // 180 left and -90 down.
    void shape(ShapeKind kind, Vec2 at, Vec2 size, float rotation = 0.0f, float radius = 0.0f) {
        add(kind, at, size, rotation, radius, color_);
    }
    // For shapes that must not take the icon's own colour; the coin is the one icon that needs it.
    void shape(ShapeKind kind, Vec2 at, Vec2 size, Color color) { add(kind, at, size, 0.0f, 0.0f, color); }
    void circle(Vec2 at, float diameter) { shape(ShapeKind::Circle, at, {diameter, diameter}); }
    // A bar with round ends from a to b.
    void stroke(Vec2 a, Vec2 b, float width) {
        Vec2 d = b - a;
        float angle = std::atan2(d.y, d.x) * engine::kRadToDeg;
        // The capsule is centred between a and b and lengthened by one width, which puts the
        // centres of its round ends exactly on a and b. Strokes that share an end point therefore
        // join without a notch. From (-0.4, -0.4) to (0.4, 0.4) at width 0.08 the length is 1.131
        // + 0.08 = 1.211, turned 45 degrees.
        shape(ShapeKind::Capsule, (a + b) * 0.5f, {d.length() + width, width}, angle);
    }
    // An arc of round-ended bars around `at`, from `from` to `to` degrees anticlockwise.
    void arc(Vec2 at, float radius, float width, float from, float to) {
        // The step count is fixed whatever the sweep: a full ring gets chords of 20 degrees, a
        // half circle chords of 10. A larger radius or sweep shows its corners sooner.
        constexpr int kSteps = 18;
        Vec2 last = onCircle(at, radius, from);
        for (int i = 1; i <= kSteps; ++i) {
            Vec2 next = onCircle(at, radius, from + (to - from) * static_cast<float>(i) / kSteps);
            stroke(last, next, width);
            last = next;
        }
    }
    // Zero degrees is to the right and 90 is up. Angles past 360 simply wrap, which restart()
    // relies on.
    static Vec2 onCircle(Vec2 at, float radius, float degrees) {
        float a = degrees * engine::kDegToRad;
        return {at.x + radius * std::cos(a), at.y + radius * std::sin(a)};
    }
    float alpha() const { return color_.a; }

private:
    // The single way into the draw list: all shapes of an icon share one sorting order and clip,
    // so layering within an icon rests on the order of the calls.
    void add(ShapeKind kind, Vec2 at, Vec2 size, float rotation, float radius, Color color) {
        list_.add(unitShape(kind, center_, side_, at, size, rotation, radius, color, order_, clip_));
    }

    Vec2 center_;
    float side_;
    Color color_;
    int order_;
    engine::ScreenClip clip_;
    engine::DrawList& list_;
};

// A speaker facing right: the box on the left, its cone opening to the right.
void speaker(Painter& p) {
    p.shape(ShapeKind::RoundedBox, {-0.34f, 0.0f}, {0.16f, 0.28f}, 0.0f, 0.03f);
    // Turned to point left, the triangle runs from its tip at x -0.31, hidden in the box that ends
    // at -0.26, to its wide base at -0.01.
    p.shape(ShapeKind::Triangle, {-0.16f, 0.0f}, {0.3f, 0.62f}, 180.0f);
}

// The slash across a switch that is off.
void strikeThrough(Painter& p) { p.stroke({-0.4f, -0.4f}, {0.4f, 0.4f}, 0.08f); }

// Five triangles stand around a disc, the first pointing straight up.
void star(Painter& p) {
    constexpr float kOuter = 0.48f;
    constexpr float kInner = 0.2f;
    const float half = 36.0f * engine::kDegToRad;
    // Each triangle's base is the chord between two inner corners 36 degrees either side of its
    // axis. The chord lies 0.2 * cos 36 = 0.162 from the centre and is 2 * 0.2 * sin 36 = 0.235
    // wide, so neighbouring triangles meet at the corners.
    const float baseAt = kInner * std::cos(half);
    const float length = kOuter - baseAt;
    for (int i = 0; i < 5; ++i) {
        float angle = 90.0f + 72.0f * static_cast<float>(i);
        // Shapes are placed by their centre, hence half the length beyond the base. The shift of
        // -0.03 evens out the height: the top tip reaches 0.45 and the lower ones about -0.42,
        // where an unshifted star would span 0.48 to -0.39.
        Vec2 at = Painter::onCircle({0.0f, -0.03f}, baseAt + 0.5f * length, angle);
        p.shape(ShapeKind::Triangle, at, {length, 2.0f * kInner * std::sin(half)}, angle);
    }
    // Fills the pentagon between the bases; its radius is that of the inner corners, so it must
    // change with kInner.
    p.circle({0.0f, -0.03f}, 2.0f * kInner);
}

void coin(Painter& p) {
    Color rim = kCoinRim;
    Color face = kCoinFace;
    // The coin keeps its own gold whatever colour is asked for, but takes that colour's alpha so
    // it still fades with the rest.
    rim.a = face.a = p.alpha();
    // Largest first: the face must land on the rim, leaving a ring 0.1 wide, and the mark on the
    // face.
    p.shape(ShapeKind::Circle, {0.0f, 0.0f}, {0.92f, 0.92f}, rim);
    p.shape(ShapeKind::Circle, {0.0f, 0.0f}, {0.72f, 0.72f}, face);
    p.shape(ShapeKind::RoundedBox, {0.0f, 0.0f}, {0.14f, 0.42f}, rim);
}

void restart(Painter& p) {
    constexpr float kRadius = 0.3f;
    constexpr float kWidth = 0.11f;
    constexpr float kHead = 110.0f;  // where the arrow's head sits, degrees
    // Runs anticlockwise from 110 to 400 degrees, which is 40 after a full turn, leaving a gap of
    // 70 degrees at the upper right for the head.
    p.arc({0.0f, 0.0f}, kRadius, kWidth, kHead, 400.0f);
    // The head points the way the arc runs: clockwise at its end.
    Vec2 tip = Painter::onCircle({0.0f, 0.0f}, kRadius, kHead);
    float a = kHead * engine::kDegToRad;
    // The clockwise tangent at the head's angle. At 110 degrees it is (0.94, 0.34), a heading of
    // 20 degrees, so the head points into the gap. Moving kHead moves and turns it together.
    Vec2 along{std::sin(a), -std::cos(a)};
    p.shape(ShapeKind::Triangle, tip + along * 0.06f, {0.26f, 0.3f}, std::atan2(along.y, along.x) * engine::kRadToDeg);
}

void lock(Painter& p) {
    p.arc({0.0f, 0.08f}, 0.19f, 0.09f, 0.0f, 180.0f);
    // The legs end at y -0.08, below the body's top edge at 0.04, so their round ends vanish in
    // the body.
    p.stroke({-0.19f, 0.08f}, {-0.19f, -0.08f}, 0.09f);
    p.stroke({0.19f, 0.08f}, {0.19f, -0.08f}, 0.09f);
    p.shape(ShapeKind::RoundedBox, {0.0f, -0.19f}, {0.64f, 0.46f}, 0.0f, 0.08f);
}

// A screen's outline with a play mark inside.
void video(Painter& p) {
    constexpr float kHalfW = 0.38f;
    constexpr float kHalfH = 0.28f;
    constexpr float kEdge = 0.08f;
    p.stroke({-kHalfW, kHalfH}, {kHalfW, kHalfH}, kEdge);
    p.stroke({-kHalfW, -kHalfH}, {kHalfW, -kHalfH}, kEdge);
    p.stroke({-kHalfW, -kHalfH}, {-kHalfW, kHalfH}, kEdge);
    p.stroke({kHalfW, -kHalfH}, {kHalfW, kHalfH}, kEdge);
    // Set slightly right of centre because a triangle's visual weight lies towards its base.
    p.shape(ShapeKind::Triangle, {0.03f, 0.0f}, {0.26f, 0.3f});
}

// The ribbon is the gap left between the box's two halves.
void gift(Painter& p) {
    for (float side : {-1.0f, 1.0f}) {
        // The inner edges lie 0.055 from the middle, which makes the ribbon 0.11 wide; the lid's
        // halves leave 0.09 and overhang the box by 0.05 on each side.
        p.shape(ShapeKind::RoundedBox, {side * 0.19f, -0.17f}, {0.27f, 0.42f}, 0.0f, 0.04f);
        p.shape(ShapeKind::RoundedBox, {side * 0.21f, 0.12f}, {0.33f, 0.14f}, 0.0f, 0.03f);
        p.stroke({0.0f, 0.22f}, {side * 0.18f, 0.38f}, 0.09f);
        p.stroke({side * 0.18f, 0.38f}, {side * 0.2f, 0.22f}, 0.09f);
    }
}

void share(Painter& p) {
    const Vec2 from{-0.26f, 0.0f};
    const Vec2 up{0.28f, 0.27f};
    const Vec2 down{0.28f, -0.27f};
    p.stroke(from, up, 0.07f);
    p.stroke(from, down, 0.07f);
    // The discs come after the lines and cover their ends.
    for (Vec2 at : {from, up, down}) p.circle(at, 0.26f);
}

void invite(Painter& p) {
    p.circle({-0.1f, 0.19f}, 0.3f);
    p.shape(ShapeKind::RoundedBox, {-0.1f, -0.24f}, {0.52f, 0.34f}, 0.0f, 0.14f);
    p.stroke({0.34f, -0.06f}, {0.34f, 0.22f}, 0.08f);
    p.stroke({0.2f, 0.08f}, {0.48f, 0.08f}, 0.08f);
}

// One chevron, pointing right for +1 and left for -1.
void chevron(Painter& p, float direction) {
    // Multiplying x by the direction mirrors the shape; the strokes share the point at x 0.14,
    // whose round ends form the joint.
    p.stroke({-0.08f * direction, 0.26f}, {0.14f * direction, 0.0f}, 0.13f);
    p.stroke({0.14f * direction, 0.0f}, {-0.08f * direction, -0.26f}, 0.13f);
}

// A cup with two handles on a stem and a base.
void trophy(Painter& p) {
    p.shape(ShapeKind::RoundedBox, {0.0f, 0.18f}, {0.44f, 0.34f}, 0.0f, 0.04f);
    // As wide as the box above it, so the disc's lower half rounds off the cup's bottom.
    p.circle({0.0f, 0.02f}, 0.44f);
    p.arc({-0.24f, 0.18f}, 0.1f, 0.07f, 90.0f, 270.0f);
    p.arc({0.24f, 0.18f}, 0.1f, 0.07f, -90.0f, 90.0f);
    p.stroke({0.0f, -0.12f}, {0.0f, -0.3f}, 0.1f);
    p.shape(ShapeKind::RoundedBox, {0.0f, -0.36f}, {0.42f, 0.1f}, 0.0f, 0.03f);
}

// A door frame open on the right with an arrow leaving through it.
void door(Painter& p) {
    constexpr float kLeft = -0.36f;
    constexpr float kRight = 0.04f;
    constexpr float kHalf = 0.38f;
    constexpr float kEdge = 0.08f;
    p.stroke({kLeft, -kHalf}, {kLeft, kHalf}, kEdge);
    p.stroke({kLeft, kHalf}, {kRight, kHalf}, kEdge);
    p.stroke({kLeft, -kHalf}, {kRight, -kHalf}, kEdge);
    // The right-hand posts stop at 0.2 above and below the middle; with their round ends that
    // leaves an opening 0.32 high for the arrow's shaft.
    p.stroke({kRight, kHalf}, {kRight, 0.2f}, kEdge);
    p.stroke({kRight, -kHalf}, {kRight, -0.2f}, kEdge);
    p.stroke({-0.16f, 0.0f}, {0.24f, 0.0f}, 0.1f);
    p.shape(ShapeKind::Triangle, {0.32f, 0.0f}, {0.2f, 0.3f});
}

// Kinds with an on and an off form share a case and differ only in the last strokes. A kind
// without a case draws nothing.
void paint(IconKind kind, Painter& p) {
    switch (kind) {
        case IconKind::Pause:
            p.shape(ShapeKind::RoundedBox, {-0.15f, 0.0f}, {0.19f, 0.62f}, 0.0f, 0.05f);
            p.shape(ShapeKind::RoundedBox, {0.15f, 0.0f}, {0.19f, 0.62f}, 0.0f, 0.05f);
            return;
        case IconKind::Play:
            p.shape(ShapeKind::Triangle, {0.05f, 0.0f}, {0.56f, 0.64f});
            return;
        case IconKind::Next:
            p.shape(ShapeKind::Triangle, {-0.1f, 0.0f}, {0.42f, 0.56f});
            p.shape(ShapeKind::Triangle, {0.2f, 0.0f}, {0.42f, 0.56f});
            return;
        case IconKind::PageNext:
            chevron(p, 1.0f);
            return;
        case IconKind::PagePrevious:
            chevron(p, -1.0f);
            return;
        case IconKind::Infinity:
            // The rings reach 0.205 from centres 0.19 off the middle, so they overlap by 0.03 and
            // read as one figure.
            p.arc({-0.19f, 0.0f}, 0.16f, 0.09f, 0.0f, 360.0f);
            p.arc({0.19f, 0.0f}, 0.16f, 0.09f, 0.0f, 360.0f);
            return;
        case IconKind::Bomb:
            p.circle({-0.07f, -0.08f}, 0.62f);
            p.stroke({0.14f, 0.15f}, {0.28f, 0.3f}, 0.1f);
            p.circle({0.35f, 0.37f}, 0.14f);
            return;
        case IconKind::Trophy:
            trophy(p);
            return;
        case IconKind::Flask:
            p.circle({0.0f, -0.14f}, 0.58f);
            p.shape(ShapeKind::Box, {0.0f, 0.2f}, {0.2f, 0.3f});
            p.shape(ShapeKind::RoundedBox, {0.0f, 0.36f}, {0.34f, 0.1f}, 0.0f, 0.03f);
            return;
        case IconKind::Bolt:
            p.stroke({0.14f, 0.42f}, {-0.14f, 0.02f}, 0.12f);
            p.stroke({-0.14f, 0.02f}, {0.14f, 0.02f}, 0.12f);
            p.stroke({0.14f, 0.02f}, {-0.12f, -0.42f}, 0.12f);
            return;
        case IconKind::Pair:
            for (float side : {-1.0f, 1.0f}) {
                p.circle({side * 0.2f, 0.18f}, 0.26f);
                p.shape(ShapeKind::RoundedBox, {side * 0.2f, -0.22f}, {0.34f, 0.36f}, 0.0f, 0.12f);
            }
            return;
        case IconKind::Glove:
            p.shape(ShapeKind::RoundedBox, {0.04f, 0.1f}, {0.56f, 0.5f}, 0.0f, 0.2f);
            p.circle({-0.26f, 0.0f}, 0.24f);
            p.shape(ShapeKind::RoundedBox, {0.04f, -0.3f}, {0.4f, 0.18f}, 0.0f, 0.04f);
            return;
        case IconKind::Door:
            door(p);
            return;
        case IconKind::Restart:
            restart(p);
            return;
        case IconKind::Home:
            // Rotated by 90, the length of 0.36 becomes the roof's height and 0.86 its width; its
            // base at y 0.02 just overlaps the walls, which end at 0.03.
            p.shape(ShapeKind::Triangle, {0.0f, 0.2f}, {0.36f, 0.86f}, 90.0f);
            p.shape(ShapeKind::Box, {0.0f, -0.17f}, {0.56f, 0.4f});
            p.shape(ShapeKind::Box, {0.21f, 0.27f}, {0.1f, 0.2f});
            return;
        case IconKind::List:
            for (int i = 0; i < 3; ++i) {
                float y = 0.24f - 0.24f * static_cast<float>(i);
                p.circle({-0.32f, y}, 0.13f);
                p.shape(ShapeKind::Capsule, {0.1f, y}, {0.58f, 0.13f});
            }
            return;
        case IconKind::Lock:
            lock(p);
            return;
        case IconKind::Star:
            star(p);
            return;
        case IconKind::Coin:
            coin(p);
            return;
        case IconKind::Joystick:
            p.shape(ShapeKind::RoundedBox, {0.0f, -0.33f}, {0.72f, 0.18f}, 0.0f, 0.06f);
            p.stroke({0.0f, -0.28f}, {0.0f, 0.1f}, 0.1f);
            p.circle({0.0f, 0.2f}, 0.3f);
            return;
        case IconKind::Heart:
            p.circle({-0.19f, 0.12f}, 0.46f);
            p.circle({0.19f, 0.12f}, 0.46f);
            // The width of 0.84 matches the outer edges of the two discs, 0.19 + 0.23 = 0.42
            // either side, so the lobes run into the point below.
            p.shape(ShapeKind::Triangle, {0.0f, -0.18f}, {0.48f, 0.84f}, -90.0f);
            return;
        case IconKind::Note:
        case IconKind::NoteOff:
            p.shape(ShapeKind::Capsule, {-0.1f, -0.26f}, {0.34f, 0.26f}, 20.0f);
            p.stroke({0.04f, -0.24f}, {0.04f, 0.42f}, 0.09f);
            p.stroke({0.04f, 0.42f}, {0.3f, 0.22f}, 0.09f);
            if (kind == IconKind::NoteOff) strikeThrough(p);
            return;
        case IconKind::Speaker:
        case IconKind::SpeakerOff:
            speaker(p);
            // The off form puts a cross where the sound waves would be and returns before they are
            // drawn.
            if (kind == IconKind::SpeakerOff) {
                p.stroke({0.12f, -0.16f}, {0.42f, 0.16f}, 0.09f);
                p.stroke({0.12f, 0.16f}, {0.42f, -0.16f}, 0.09f);
                return;
            }
            p.arc({-0.06f, 0.0f}, 0.26f, 0.07f, -45.0f, 45.0f);
            p.arc({-0.06f, 0.0f}, 0.42f, 0.07f, -45.0f, 45.0f);
            return;
        case IconKind::Phone:
        case IconKind::PhoneOff:
            p.shape(ShapeKind::RoundedBox, {0.0f, 0.0f}, {0.36f, 0.66f}, 0.0f, 0.07f);
            // The off form is struck through and leaves out the bars at the phone's sides.
            if (kind == IconKind::PhoneOff) {
                strikeThrough(p);
                return;
            }
            for (float side : {-1.0f, 1.0f}) {
                p.stroke({side * 0.3f, -0.14f}, {side * 0.3f, 0.14f}, 0.07f);
                p.stroke({side * 0.43f, -0.08f}, {side * 0.43f, 0.08f}, 0.07f);
            }
            return;
        case IconKind::Sliders:
            for (int i = 0; i < 3; ++i) {
                float y = 0.3f - 0.3f * static_cast<float>(i);
                // The middle knob sits to the right and the outer two to the left.
                float knob = i == 1 ? 0.16f : -0.16f;
                p.stroke({-0.38f, y}, {0.38f, y}, 0.07f);
                p.circle({knob, y}, 0.2f);
            }
            return;
        case IconKind::Back:
            p.shape(ShapeKind::Triangle, {-0.2f, 0.0f}, {0.36f, 0.56f}, 180.0f);
            p.stroke({-0.06f, 0.0f}, {0.38f, 0.0f}, 0.16f);
            return;
        case IconKind::Tick:
            p.stroke({-0.32f, 0.02f}, {-0.1f, -0.22f}, 0.14f);
            p.stroke({-0.1f, -0.22f}, {0.34f, 0.26f}, 0.14f);
            return;
        case IconKind::Cross:
            p.stroke({-0.24f, -0.24f}, {0.24f, 0.24f}, 0.14f);
            p.stroke({-0.24f, 0.24f}, {0.24f, -0.24f}, 0.14f);
            return;
        case IconKind::Pending:
            p.arc({0.0f, 0.0f}, 0.26f, 0.1f, 0.0f, 360.0f);
            return;
        case IconKind::Video:
            video(p);
            return;
        case IconKind::Gift:
            gift(p);
            return;
        case IconKind::Share:
            share(p);
            return;
        case IconKind::Invite:
            invite(p);
            return;
        case IconKind::Podium:
            // The three steps have different heights but one floor: each centre is its height's
            // half above y -0.38, so a new height needs a new centre too.
            p.shape(ShapeKind::Box, {-0.29f, -0.23f}, {0.26f, 0.3f}, 0.0f, 0.03f);
            p.shape(ShapeKind::Box, {0.0f, -0.13f}, {0.26f, 0.5f}, 0.0f, 0.03f);
            p.shape(ShapeKind::Box, {0.29f, -0.28f}, {0.26f, 0.2f}, 0.0f, 0.03f);
            p.circle({0.0f, 0.27f}, 0.2f);
            return;
    }
}

}  // namespace

void paintIcon(IconKind kind, engine::Vec2 center, float side, engine::Color color, int sortingOrder,
               engine::DrawList& list, engine::ScreenClip clip) {
    Painter painter(center, side, color, sortingOrder, clip, list);
    paint(kind, painter);
}
