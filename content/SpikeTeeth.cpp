/*
 * Draws the strip from plain shapes laid out in its local frame, centred on the origin, and lets
 * the world pose carry each one into place. The width decides the tooth count, then the count
 * decides the real tooth width, so the row fills the strip from edge to edge.
 */
#include "content/SpikeTeeth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace {
using engine::Color;
using engine::Vec2;

constexpr Color kBase = Color::rgba8(0x3A, 0x3F, 0x58);
constexpr Color kTooth = Color::rgba8(0xA9, 0xAE, 0xC4);
constexpr Color kTip = Color::rgba8(0xE0, 0x44, 0x3A);
constexpr float kBaseShare = 0.28f;  // of the strip's height
constexpr float kTipShare = 0.45f;   // of a tooth's length
}  // namespace

// Rounds to the nearest whole tooth: a width of 2 gives 2 / 0.45 = 4.44, so 4 teeth of 0.5 each.
// The minimum of one keeps draw from dividing by zero on a very narrow strip.
int SpikeTeeth::teethFor(float width) { return std::max(1, static_cast<int>(std::lround(width / kToothWidth))); }

void SpikeTeeth::draw(engine::DrawList& list) {
    engine::Pose pose = transform().worldPose();
    auto add = [&](engine::ShapeKind kind, Vec2 localCenter, Vec2 itemSize, float turn, Color color, int order) {
        engine::ShapeItem item;
        item.kind = kind;
        item.center = pose.apply(localCenter);
        item.size = itemSize;
        item.rotation = pose.rotation + turn;
        item.color = color;
        item.sortingOrder = order;
        list.add(item);
    };
    float base = size.y * kBaseShare;
    float length = size.y - base * 0.5f;  // the teeth start inside the base, so no gap shows
    int teeth = teethFor(size.x);
    float width = size.x / static_cast<float>(teeth);
    float baseTop = -size.y * 0.5f + base;
    for (int i = 0; i < teeth; ++i) {
        float x = -size.x * 0.5f + width * (static_cast<float>(i) + 0.5f);
        // A triangle points along its +x: a quarter turn stands it up.
        float start = baseTop - base * 0.5f;
        add(engine::ShapeKind::Triangle, {x, start + length * 0.5f}, {length, width}, 90.0f, kTooth, kSortingOrder);
        float tip = length * kTipShare;
        // Length and width shrink by the same share and the point stays at the box's top, so the
        // tip's slopes lie on the tooth's.
        add(engine::ShapeKind::Triangle, {x, size.y * 0.5f - tip * 0.5f}, {tip, width * kTipShare}, 90.0f, kTip,
            kSortingOrder + 1);
    }
    // One order above the teeth, to cover their sunken lower ends.
    add(engine::ShapeKind::Box, {0.0f, -size.y * 0.5f + base * 0.5f}, {size.x, base}, 0.0f, kBase, kSortingOrder + 1);
}
