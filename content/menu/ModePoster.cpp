#include "content/menu/ModePoster.h"

#include <array>
#include <cmath>
#include <string_view>

#include "content/screens/PicturePainter.h"

using engine::Color;
using engine::ShapeKind;
using engine::Vec2;

namespace {

struct Scheme {
    std::string_view picture;
    Color upper;
    Color lower;
    Color line;
    Color emblem;  // the round shape behind the fighter
    Color fighter;
    Color spark;   // the strike's burst
    StickPose pose;
    bool rays;     // rays around the emblem instead of rings
};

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
constexpr StickPose kStanding{{0.00f, 0.30f}, {0.00f, 0.22f}, {0.00f, 0.00f},
                              {{{-0.08f, 0.12f}, {0.08f, 0.12f}}},
                              {{{-0.10f, 0.02f}, {0.10f, 0.02f}}},
                              {{{-0.05f, -0.12f}, {0.05f, -0.12f}}},
                              {{{-0.07f, -0.26f}, {0.07f, -0.26f}}}};

constexpr std::array<Scheme, 2> kSchemes{{
    {"modes/Classic", Color::rgba8(0x2B, 0x25, 0x47), Color::rgba8(0x1F, 0x33, 0x3A), Color::rgba8(0xF2, 0xD1, 0x6B),
     Color::rgba8(0x3A, 0x34, 0x63), Color::rgba8(0x2F, 0x7D, 0xE1), Color::rgba8(0xF5, 0xF5, 0xF7), kFlyingKick,
     false},
    {"modes/Dojo", Color::rgba8(0x5C, 0x22, 0x1E), Color::rgba8(0x3B, 0x2A, 0x1C), Color::rgba8(0xF2, 0xB3, 0x3D),
     Color::rgba8(0xC7, 0x3B, 0x2C), Color::rgba8(0xF5, 0xF5, 0xF7), Color::rgba8(0xF2, 0xD1, 0x6B), kStancePunch,
     true},
}};
constexpr Scheme kPlain{"", Color::rgba8(0x3A, 0x3F, 0x58), Color::rgba8(0x23, 0x25, 0x3A), Color::rgba8(0xA9, 0xAE, 0xC4),
                        Color::rgba8(0x4A, 0x4E, 0x66), Color::rgba8(0xA9, 0xAE, 0xC4), Color::rgba8(0xF5, 0xF5, 0xF7),
                        kStanding, false};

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
    float half = h * inner * 0.5f;
    p.shape(ShapeKind::RoundedBox, {0.0f, half * 0.5f}, {inner, half}, s.upper, 0.0f, 0.03f);
    p.shape(ShapeKind::RoundedBox, {0.0f, -half * 0.5f}, {inner, half}, s.lower, 0.0f, 0.03f);
    p.shape(ShapeKind::Box, {}, {inner, 0.012f}, s.line);
}

void paintEmblem(PicturePainter& p, const Scheme& s) {
    constexpr Vec2 kAt{0.02f, 0.14f};
    if (s.rays) {
        for (int i = 0; i < 12; ++i) {
            float a = static_cast<float>(i) * 30.0f * engine::kDegToRad;
            Vec2 dir{std::cos(a), std::sin(a)};
            p.stroke(kAt + dir * 0.24f, kAt + dir * 0.36f, 0.03f, s.emblem);
        }
        p.circle(kAt, 0.40f, s.emblem);
        return;
    }
    p.circle(kAt, 0.62f, s.emblem);
    p.circle(kAt, 0.50f, s.upper);
    p.circle(kAt, 0.38f, s.emblem);
}

void paintFighter(PicturePainter& p, const Scheme& s) {
    const StickPose& f = s.pose;
    Color shadow = Color::rgba8(0, 0, 0, 70);
    p.shape(ShapeKind::Capsule, {f.hip.x, -0.27f}, {0.34f, 0.03f}, shadow);
    paintStick(p, f, {s.fighter});
    // The burst where the leading hand or foot strikes.
    Vec2 strike = f.feet[1].x > f.hands[1].x ? f.feet[1] : f.hands[1];
    for (int i = 0; i < 6; ++i) {
        float a = (static_cast<float>(i) * 60.0f + 15.0f) * engine::kDegToRad;
        Vec2 dir{std::cos(a), std::sin(a)};
        p.stroke(strike + dir * 0.05f, strike + dir * 0.10f, 0.016f, s.spark);
    }
}

}  // namespace

void ModePoster::paint(engine::DrawList& list, const engine::UiFrame& frame, int sortingOrder) const {
    PicturePainter painter(frame, sortingOrder, list);
    if (frame.pixels().size().x <= 0.0f) return;
    const Scheme& scheme = schemeFor(imageMode);
    paintGround(painter, scheme);
    paintEmblem(painter, scheme);
    paintFighter(painter, scheme);
}
