/*
 * Paints a mode's poster in layers from back to front: the two-tone ground, the emblem, a row of
 * spikes where the scheme asks for one, and the fighter. The picture name selects one constant
 * scheme, and each layer takes its colours and shapes from it, so a new mode picture needs only a
 * new entry unless it wants a new emblem. Positions and sizes are fractions of the picture's
 * width, with the origin at the centre and y pointing up. Nothing is kept between paints.
 */
#include "content/menu/ModePoster.h"

#include <array>
#include <cmath>
#include <string_view>

#include "content/screens/PicturePainter.h"

using engine::Color;
using engine::ShapeKind;
using engine::Vec2;

namespace {

// The big shape behind the fighter.
enum class Emblem { Rings, Rays, Gear };

// Holds what differs from one poster to the next. The tables below fill it by position, so a field
// added or moved here has to be added or moved in each entry as well.
struct Scheme {
    std::string_view picture;
    Color upper;
    Color lower;
    Color line;
    Color emblem;  // the round shape behind the fighter
    Color fighter;
    Color spark;   // the strike's burst
    StickPose pose;
    Emblem kind;   // the emblem's shape
    bool spikes;   // a row of teeth along the bottom
};

// Shows only as a thin dark border, since the two halves cover the rest of the picture.
constexpr Color kGround = Color::rgba8(0x14, 0x12, 0x1F);

// A flying kick over the split line: the classic fight.
constexpr StickPose kFlyingKick{{-0.20f, 0.34f}, {-0.15f, 0.26f}, {0.00f, 0.10f},
                                {{{-0.25f, 0.16f}, {-0.02f, 0.28f}}},
                                {{{-0.34f, 0.22f}, {0.08f, 0.34f}}},
                                {{{-0.10f, -0.02f}, {0.13f, 0.13f}}},
                                {{{-0.20f, -0.12f}, {0.30f, 0.17f}}}};
// A low stance with a straight punch: the dojo.
constexpr StickPose kStancePunch{{-0.06f, 0.30f}, {-0.04f, 0.22f}, {-0.02f, 0.02f},
                                 {{{-0.16f, 0.12f}, {0.08f, 0.20f}}},
                                 {{{-0.14f, 0.24f}, {0.26f, 0.21f}}},
                                 {{{-0.18f, -0.10f}, {0.14f, -0.08f}}},
                                 {{{-0.28f, -0.26f}, {0.20f, -0.26f}}}};
// A tucked leap with both fists up: over the foundry's teeth.
constexpr StickPose kTuckedLeap{{0.06f, 0.31f}, {0.04f, 0.23f}, {-0.04f, 0.05f},
                                {{{-0.12f, 0.22f}, {0.16f, 0.24f}}},
                                {{{-0.22f, 0.31f}, {0.28f, 0.30f}}},
                                {{{0.08f, -0.01f}, {-0.13f, 0.02f}}},
                                {{{0.02f, -0.13f}, {-0.25f, -0.06f}}}};
// The pose of the fallback scheme, the same on the left and the right.
constexpr StickPose kStanding{{0.00f, 0.30f}, {0.00f, 0.22f}, {0.00f, 0.00f},
                              {{{-0.08f, 0.12f}, {0.08f, 0.12f}}},
                              {{{-0.10f, 0.02f}, {0.10f, 0.02f}}},
                              {{{-0.05f, -0.12f}, {0.05f, -0.12f}}},
                              {{{-0.07f, -0.26f}, {0.07f, -0.26f}}}};

// Entries are found by name, so their order is free, but the array's size has to match their
// number.
constexpr std::array<Scheme, 3> kSchemes{{
    {"modes/Classic", Color::rgba8(0x2B, 0x25, 0x47), Color::rgba8(0x1F, 0x33, 0x3A), Color::rgba8(0xF2, 0xD1, 0x6B),
     Color::rgba8(0x3A, 0x34, 0x63), Color::rgba8(0x2F, 0x7D, 0xE1), Color::rgba8(0xF5, 0xF5, 0xF7), kFlyingKick,
     Emblem::Rings, false},
    {"modes/Dojo", Color::rgba8(0x5C, 0x22, 0x1E), Color::rgba8(0x3B, 0x2A, 0x1C), Color::rgba8(0xF2, 0xB3, 0x3D),
     Color::rgba8(0xC7, 0x3B, 0x2C), Color::rgba8(0xF5, 0xF5, 0xF7), Color::rgba8(0xF2, 0xD1, 0x6B), kStancePunch,
     Emblem::Rays, false},
    {"modes/Foundry", Color::rgba8(0x2E, 0x31, 0x3A), Color::rgba8(0x23, 0x1F, 0x21), Color::rgba8(0xFF, 0x7A, 0x1A),
     Color::rgba8(0x4A, 0x4E, 0x58), Color::rgba8(0x2F, 0x7D, 0xE1), Color::rgba8(0xFF, 0x9A, 0x3C), kTuckedLeap,
     Emblem::Gear, true},
}};
// Kept out of kSchemes, so it is reached only when no entry there matches.
constexpr Scheme kPlain{"", Color::rgba8(0x3A, 0x3F, 0x58), Color::rgba8(0x23, 0x25, 0x3A), Color::rgba8(0xA9, 0xAE, 0xC4),
                        Color::rgba8(0x4A, 0x4E, 0x66), Color::rgba8(0xA9, 0xAE, 0xC4), Color::rgba8(0xF5, 0xF5, 0xF7),
                        kStanding, Emblem::Rings, false};
constexpr Color kSteel = Color::rgba8(0xA9, 0xAE, 0xC4);
constexpr Color kDanger = Color::rgba8(0xE0, 0x44, 0x3A);

// Needs an exact match, case included: "modes/Dojo" finds its scheme, "modes/dojo" gets the plain
// one. The result refers to a constant and stays valid after the call.
const Scheme& schemeFor(std::string_view picture) {
    for (const Scheme& s : kSchemes) {
        if (s.picture == picture) return s;
    }
    return kPlain;
}

void paintGround(PicturePainter& p, const Scheme& s) {
    float h = p.aspect();
    p.shape(ShapeKind::RoundedBox, {}, {1.0f, h}, kGround, 0.0f, 0.04f);
    float inner = 0.96f;
    // Each half fills 0.48 of the height. For a square picture the upper one is centred at y =
    // 0.24 and runs from 0 to 0.48, and the lower one mirrors it.
    float half = h * inner * 0.5f;
    p.shape(ShapeKind::RoundedBox, {0.0f, half * 0.5f}, {inner, half}, s.upper, 0.0f, 0.03f);
    p.shape(ShapeKind::RoundedBox, {0.0f, -half * 0.5f}, {inner, half}, s.lower, 0.0f, 0.03f);
    // Drawn after both halves, so that it covers the seam where they meet.
    p.shape(ShapeKind::Box, {}, {inner, 0.012f}, s.line);
}

// A cog with a glowing hub in the line's colour.
void paintGear(PicturePainter& p, const Scheme& s, Vec2 at) {
    // Ten teeth, 36 degrees apart, close the circle. Each is turned by its own angle, so its 0.12
    // side points outwards and reaches from 0.21 to 0.33 from the centre; the disc of radius 0.28
    // painted next hides the inner ends.
    for (int i = 0; i < 10; ++i) {
        float degrees = static_cast<float>(i) * 36.0f;
        float a = degrees * engine::kDegToRad;
        p.shape(ShapeKind::RoundedBox, at + Vec2{std::cos(a), std::sin(a)} * 0.27f, {0.12f, 0.1f}, s.emblem, degrees,
                0.015f);
    }
    p.circle(at, 0.56f, s.emblem);
    // The upper half's colour makes this disc look like a hole in the cog. The discs must go from
    // large to small, as each covers the middle of the one before.
    p.circle(at, 0.30f, s.upper);
    p.circle(at, 0.18f, s.line);
}

void paintEmblem(PicturePainter& p, const Scheme& s) {
    constexpr Vec2 kAt{0.02f, 0.14f};
    if (s.kind == Emblem::Gear) {
        paintGear(p, s, kAt);
        return;
    }
    if (s.kind == Emblem::Rays) {
        // Twelve rays, 30 degrees apart, start 0.24 from the centre, which leaves a gap of 0.04
        // around the disc of radius 0.20.
        for (int i = 0; i < 12; ++i) {
            float a = static_cast<float>(i) * 30.0f * engine::kDegToRad;
            Vec2 dir{std::cos(a), std::sin(a)};
            p.stroke(kAt + dir * 0.24f, kAt + dir * 0.36f, 0.03f, s.emblem);
        }
        p.circle(kAt, 0.40f, s.emblem);
        return;
    }
    // Three discs, each over the last, give a band 0.06 wide, a gap 0.06 wide and a solid middle.
    // The largest reaches down to y = -0.17 and so covers part of the split line.
    p.circle(kAt, 0.62f, s.emblem);
    p.circle(kAt, 0.50f, s.upper);
    p.circle(kAt, 0.38f, s.emblem);
}

// A strip of steel teeth with red tips on a dark base along the bottom of the lower half.
void paintSpikes(PicturePainter& p, const Scheme& s) {
    // The lower edge of the lower half, the same 0.48 of the height that paintGround arrives at;
    // if its inset changes, this has to follow.
    float bottom = -p.aspect() * 0.48f;
    constexpr int kTeeth = 11;
    constexpr float kRow = 0.84f;
    constexpr float kHeight = 0.11f;
    float width = kRow / kTeeth;
    // Each tooth is about 0.076 wide, and the half step centres the row: the first sits at x =
    // -0.38, the last at 0.38.
    for (int i = 0; i < kTeeth; ++i) {
        float x = -kRow * 0.5f + width * (static_cast<float>(i) + 0.5f);
        // The quarter turn makes the first size component the vertical one, hence height before
        // width.
        p.shape(ShapeKind::Triangle, {x, bottom + kHeight * 0.5f}, {kHeight, width}, kSteel, 90.0f);
        // A copy of the tooth at 0.44 scale. Centred at 0.78 of the height it spans 0.56 to 1.0,
        // so its point and slopes coincide with the tooth's.
        p.shape(ShapeKind::Triangle, {x, bottom + kHeight * 0.78f}, {kHeight * 0.44f, width * 0.44f}, kDanger, 90.0f);
    }
    p.shape(ShapeKind::Box, {0.0f, bottom + 0.012f}, {kRow + 0.04f, 0.024f}, s.emblem);
}

void paintFighter(PicturePainter& p, const Scheme& s) {
    const StickPose& f = s.pose;
    Color shadow = Color::rgba8(0, 0, 0, 70);
    // The shadow follows the hip sideways but stays at one height, so it remains on the floor
    // under a leaping fighter.
    p.shape(ShapeKind::Capsule, {f.hip.x, -0.27f}, {0.34f, 0.03f}, shadow);
    paintStick(p, f, {s.fighter});
    // The burst where the leading hand or foot strikes.
    Vec2 strike = f.feet[1].x > f.hands[1].x ? f.feet[1] : f.hands[1];
    // Six short strokes, 60 degrees apart and turned by 15, start 0.05 away from the strike point
    // and leave the hand or foot uncovered.
    for (int i = 0; i < 6; ++i) {
        float a = (static_cast<float>(i) * 60.0f + 15.0f) * engine::kDegToRad;
        Vec2 dir{std::cos(a), std::sin(a)};
        p.stroke(strike + dir * 0.05f, strike + dir * 0.10f, 0.016f, s.spark);
    }
}

}  // namespace

// The scheme is looked up at each paint, so a changed imageMode shows the next time the poster is
// drawn. A frame without width draws nothing, because the layers measure everything by the width.
void ModePoster::paint(engine::DrawList& list, const engine::UiFrame& frame, int sortingOrder) const {
    PicturePainter painter(frame, sortingOrder, list);
    if (frame.pixels().size().x <= 0.0f) return;
    const Scheme& scheme = schemeFor(imageMode);
    paintGround(painter, scheme);
    paintEmblem(painter, scheme);
    // Painted before the fighter, who therefore stays in front of the teeth.
    if (scheme.spikes) paintSpikes(painter, scheme);
    paintFighter(painter, scheme);
}
