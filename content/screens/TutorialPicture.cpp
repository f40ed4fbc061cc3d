#include "content/screens/TutorialPicture.h"

#include <cmath>

#include "content/SideLooks.h"
#include "content/screens/PicturePainter.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

using engine::Color;
using engine::ShapeKind;
using engine::Vec2;

namespace {

constexpr Color kUpper = Color::rgba8(0x2B, 0x25, 0x47);
constexpr Color kLower = Color::rgba8(0x1F, 0x33, 0x3A);
// Opaque: a see-through circle shows the seam where its outline closes.
constexpr Color kStickBase = Color::rgba8(0x5E, 0x63, 0x7C);
constexpr Color kStickRing = Color::rgba8(0x7A, 0x7F, 0x96);
constexpr Color kStickKnob = Color::rgba8(0xDA, 0xDC, 0xE4);
constexpr Color kStreak = Color::rgba8(0xA9, 0xAE, 0xC4, 120);

// The arena's ground filling the box: the upper and lower halves and the bright line between.
void paintGround(PicturePainter& p, float radius) {
    float h = p.aspect();
    p.shape(ShapeKind::RoundedBox, {}, {1.0f, h}, screens::colors::kGround, 0.0f, radius);
    float inset = 0.012f;
    float half = (h - 2.0f * inset) * 0.5f;
    float width = 1.0f - 2.0f * inset;
    p.shape(ShapeKind::RoundedBox, {0.0f, half * 0.5f}, {width, half}, kUpper, 0.0f, radius * 0.8f);
    p.shape(ShapeKind::RoundedBox, {0.0f, -half * 0.5f}, {width, half}, kLower, 0.0f, radius * 0.8f);
    p.shape(ShapeKind::Box, {}, {width, 0.006f}, screens::colors::kHighlight);
}

Vec2 along(float degrees) {
    float a = degrees * engine::kDegToRad;
    return {std::cos(a), std::sin(a)};
}

// An arrow from `from` to `to` with a filled head.
void paintArrow(PicturePainter& p, Vec2 from, Vec2 to, float width, Color color) {
    Vec2 d = to - from;
    float length = d.length();
    if (length <= 0.0f) return;
    Vec2 dir = d * (1.0f / length);
    float head = width * 3.2f;
    p.stroke(from, to - dir * (head * 0.6f), width, color);
    float angle = std::atan2(dir.y, dir.x) * engine::kRadToDeg;
    // A triangle points along +x at rotation 0.
    p.shape(ShapeKind::Triangle, to - dir * (head * 0.45f), {head, head}, color, angle);
}

// An on-screen stick: its base, its ring and the knob pushed by `push` (0..1 of the travel)
// towards `degrees`.
void paintStickPad(PicturePainter& p, Vec2 at, float diameter, float degrees, float push) {
    p.circle(at, diameter, kStickRing);
    p.circle(at, diameter * 0.9f, kStickBase);
    Vec2 knob = at + along(degrees) * (diameter * 0.3f * push);
    p.circle(knob, diameter * 0.42f, kStickKnob);
}

// Short rays around a point where a blow lands.
void paintSpark(PicturePainter& p, Vec2 at, float size, Color color) {
    constexpr int kRays = 8;
    for (int i = 0; i < kRays; ++i) {
        Vec2 dir = along(22.5f + 45.0f * static_cast<float>(i));
        p.stroke(at + dir * (size * 0.45f), at + dir * size, size * 0.22f, color);
    }
}

// A fighter flying up and forward, arm first, legs trailing.
constexpr StickPose kDash{{0.300f, 0.112f},
                          {0.272f, 0.076f},
                          {0.196f, -0.010f},
                          {{{0.220f, 0.040f}, {0.318f, 0.104f}}},
                          {{{0.172f, 0.018f}, {0.368f, 0.138f}}},
                          {{{0.150f, -0.060f}, {0.204f, -0.084f}}},
                          {{{0.092f, -0.092f}, {0.160f, -0.142f}}}};

// Without the stick (`touch` false) the page's key or pad glyphs take its place.
void paintJoystickTip(PicturePainter& p, bool touch) {
    paintGround(p, 0.03f);
    constexpr float kDirection = 36.0f;
    constexpr Vec2 kPad{-0.27f, -0.05f};
    constexpr float kPadSide = 0.2f;
    Vec2 dir = along(kDirection);
    if (touch) {
        paintStickPad(p, kPad, kPadSide, kDirection, 1.0f);
        // The drag: out of the stick towards where the fighter flies.
        paintArrow(p, kPad + dir * (kPadSide * 0.62f), kPad + dir * (kPadSide * 1.15f), 0.014f,
                   screens::colors::kHighlight);
    }
    for (Vec2 start : {Vec2{0.060f, 0.020f}, Vec2{0.040f, -0.050f}, Vec2{0.100f, 0.070f}}) {
        p.stroke(start, start + dir * 0.07f, 0.008f, kStreak);
    }
    paintStick(p, kDash, {screens::colors::kPlayer, 0.016f, 0.026f, 0.056f});
}

// The player's fighter lunging right: a straight punch at the head and a kick at the trunk.
constexpr StickPose kStrike{{-0.080f, 0.096f},
                            {-0.062f, 0.060f},
                            {-0.086f, -0.030f},
                            {{{-0.110f, 0.030f}, {0.000f, 0.066f}}},
                            {{{-0.140f, 0.058f}, {0.066f, 0.078f}}},
                            {{{-0.130f, -0.090f}, {-0.020f, -0.040f}}},
                            {{{-0.150f, -0.170f}, {0.082f, -0.010f}}}};
// The enemy thrown back by both blows.
constexpr StickPose kHit{{0.112f, 0.090f},
                         {0.130f, 0.052f},
                         {0.172f, -0.034f},
                         {{{0.176f, 0.078f}, {0.100f, 0.030f}}},
                         {{{0.214f, 0.112f}, {0.082f, -0.004f}}},
                         {{{0.218f, -0.092f}, {0.140f, -0.098f}}},
                         {{{0.268f, -0.130f}, {0.150f, -0.170f}}}};

void paintControlTip(PicturePainter& p, bool touch) {
    paintGround(p, 0.03f);
    constexpr Vec2 kPad{-0.36f, -0.07f};
    if (touch) paintStickPad(p, kPad, 0.17f, 0.0f, 1.0f);
    paintArrow(p, kPad + Vec2{-0.03f, 0.115f}, kPad + Vec2{0.09f, 0.115f}, 0.011f, screens::colors::kHighlight);
    for (Vec2 start : {Vec2{-0.250f, 0.040f}, Vec2{-0.270f, -0.010f}, Vec2{-0.240f, -0.070f}}) {
        p.stroke(start, start + Vec2{0.07f, 0.0f}, 0.008f, kStreak);
    }
    // The bursts behind the figures, so the fist, the foot and the head stay whole. The head
    // blow's is the bigger one: a hit on the head counts double.
    paintSpark(p, {0.080f, 0.082f}, 0.060f, screens::colors::kHighlight);
    paintSpark(p, {0.090f, -0.012f}, 0.042f, screens::colors::kText);
    paintStick(p, kHit, {sideLook(SideRole::Normal).fill, 0.016f, 0.026f, 0.056f});
    paintStick(p, kStrike, {screens::colors::kPlayer, 0.016f, 0.026f, 0.056f});
}

// A small fight screen: the pause button, the timer, a fighter, the stick in one corner.
void paintLayout(PicturePainter& p, bool stickOnLeft) {
    paintGround(p, 0.05f);
    float h = p.aspect();
    Color mark = Color::rgba8(0xF5, 0xF5, 0xF7, 150);
    p.shape(ShapeKind::RoundedBox, {-0.42f, h * 0.5f - 0.06f}, {0.055f, 0.055f}, mark, 0.0f, 0.012f);
    p.shape(ShapeKind::RoundedBox, {0.0f, h * 0.5f - 0.06f}, {0.12f, 0.055f}, mark, 0.0f, 0.012f);
    constexpr StickPose kStand{{0.0f, 0.080f},
                               {0.0f, 0.050f},
                               {0.0f, -0.024f},
                               {{{-0.032f, 0.014f}, {0.032f, 0.014f}}},
                               {{{-0.044f, -0.018f}, {0.044f, -0.018f}}},
                               {{{-0.020f, -0.070f}, {0.020f, -0.070f}}},
                               {{{-0.028f, -0.116f}, {0.028f, -0.116f}}}};
    paintStick(p, kStand, {screens::colors::kPlayer, 0.018f, 0.028f, 0.050f});
    float x = stickOnLeft ? -0.34f : 0.34f;
    paintStickPad(p, {x, -h * 0.5f + 0.14f}, 0.20f, stickOnLeft ? 30.0f : 150.0f, 0.6f);
}

}  // namespace

void TutorialPicture::paint(engine::DrawList& list, const engine::UiFrame& frame, int sortingOrder) const {
    PicturePainter painter(frame, sortingOrder, list);
    if (painter.empty()) return;
    auto* input = engine().service<engine::InputSystem>();
    bool touch = !input || input->lastDevice() == engine::InputDevice::Touch;
    switch (tip) {
        case Tip::Joystick: paintJoystickTip(painter, touch); break;
        case Tip::Controls: paintControlTip(painter, touch); break;
        case Tip::LayoutLeft: paintLayout(painter, true); break;
        case Tip::LayoutRight: paintLayout(painter, false); break;
    }
}
