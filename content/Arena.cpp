#include "content/Arena.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/Vocabulary.h"

namespace {
constexpr float kThickness = 1.0f;

using engine::Color;

struct Palette {
    Color outsideUpper;
    Color outsideLower;
    Color outsideLine;
    Color upper;
    Color lower;
    Color line;
    Color wall;
    Color seam;  // a glowing edge along the floor's top and the ceiling's underside; clear for none
};

// Split: the night arena. Dojo: lacquered red above, wooden floor below, a gold line.
// Foundry: dark steel above, soot-black iron below, a molten orange line and glowing seams.
constexpr Palette kSplit{Color::rgba8(30, 27, 48), Color::rgba8(22, 35, 40), Color::rgba8(110, 97, 50),
                         Color::rgba8(44, 38, 70), Color::rgba8(30, 52, 58), Color::rgba8(240, 210, 90),
                         Color::rgba8(88, 92, 110), Color::rgba8(0, 0, 0, 0)};
constexpr Palette kDojo{Color::rgba8(42, 22, 20), Color::rgba8(34, 26, 18), Color::rgba8(112, 80, 40),
                        Color::rgba8(74, 32, 28), Color::rgba8(62, 46, 30), Color::rgba8(242, 179, 61),
                        Color::rgba8(104, 78, 54), Color::rgba8(0, 0, 0, 0)};
constexpr Palette kFoundry{Color::rgba8(26, 26, 31), Color::rgba8(21, 19, 20), Color::rgba8(122, 58, 22),
                           Color::rgba8(46, 49, 58), Color::rgba8(35, 32, 33), Color::rgba8(255, 122, 26),
                           Color::rgba8(74, 77, 88), Color::rgba8(232, 96, 28)};

// The seams' glow: faint bands of the seam's colour stacked along the floor and the ceiling.
constexpr float kGlowAlpha = 0.03f;
constexpr std::array<float, 6> kGlowBands{2.0f, 1.5f, 1.1f, 0.75f, 0.45f, 0.2f};

constexpr ArenaLook kLooks[] = {ArenaLook::Split, ArenaLook::Dojo, ArenaLook::Foundry};

const Palette& paletteOf(ArenaLook look) {
    switch (look) {
        case ArenaLook::Dojo: return kDojo;
        case ArenaLook::Foundry: return kFoundry;
        case ArenaLook::Split: break;
    }
    return kSplit;
}

void addWall(engine::Engine& e, engine::GameObject* arena, const char* name, engine::Vec2 center, engine::Vec2 size,
             Color color) {
    engine::GameObject* wall = e.createObject(name, arena);
    wall->setTag(tags::platform);
    wall->setLayer(e.layers().nameToLayer(layers::LIMIT));
    wall->transform().setPosition(center);
    wall->addComponent<engine::BoxCollider2D>()->setSize(size);
    auto* sprite = wall->addComponent<engine::SpriteRenderer>();
    sprite->setSize(size);
    sprite->setColor(color);
    sprite->setSortingOrder(-5);
}

// A flat shape with no collider: the halves of the arena and the line between them.
void addBackdrop(engine::Engine& e, engine::GameObject* arena, const char* name, engine::Vec2 center, engine::Vec2 size,
                 Color color, int order) {
    engine::GameObject* o = e.createObject(name, arena);
    o->transform().setPosition(center);
    auto* sprite = o->addComponent<engine::SpriteRenderer>();
    sprite->setSize(size);
    sprite->setColor(color);
    sprite->setSortingOrder(order);
}
// `over` laid on `under` with `over`'s alpha.
Color blend(Color under, Color over) {
    auto mix = [a = over.a](float u, float o) { return u + (o - u) * a; };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), 1.0f};
}
}  // namespace

std::span<const ArenaLook> arenaLooks() { return kLooks; }

const char* arenaLookName(ArenaLook look) {
    switch (look) {
        case ArenaLook::Dojo: return "dojo";
        case ArenaLook::Foundry: return "foundry";
        case ArenaLook::Split: break;
    }
    return "split";
}

std::vector<Color> arenaBackdrops(ArenaLook look) {
    const Palette& p = paletteOf(look);
    std::vector<Color> colours{p.upper, p.lower};
    if (p.seam.a > 0) {
        Color glow = p.seam;
        glow.a = kGlowAlpha;
        Color nearFloor = p.lower;
        Color nearCeiling = p.upper;
        for (std::size_t i = 0; i < kGlowBands.size(); ++i) {
            nearFloor = blend(nearFloor, glow);
            nearCeiling = blend(nearCeiling, glow);
        }
        colours.push_back(nearFloor);
        colours.push_back(nearCeiling);
    }
    return colours;
}

camera_framing::ArenaBox arenaBox(const ArenaSize& size) {
    float w = size.halfWidth + kThickness;
    float h = size.halfHeight + kThickness;
    return {{-w, -h}, {w, h}};
}

engine::GameObject* buildArena(engine::Engine& e, const ArenaSize& size) {
    engine::GameObject* arena = e.createObject("Arena");
    float w = size.halfWidth;
    float h = size.halfHeight;
    float t = kThickness;
    // Beyond the walls the split goes on, dimmer, so a camera that follows the fight to a wall
    // shows more of the world rather than a void.
    float outside = w + 60.0f;
    const Palette& p = paletteOf(size.look);
    addBackdrop(e, arena, "OutsideUpper", {0.0f, outside / 2}, {2 * outside, outside}, p.outsideUpper, -12);
    addBackdrop(e, arena, "OutsideLower", {0.0f, -outside / 2}, {2 * outside, outside}, p.outsideLower, -12);
    addBackdrop(e, arena, "OutsideLine", {0.0f, 0.0f}, {2 * outside, 0.06f}, p.outsideLine, -11);
    // Above the line fighters fall upwards: the two halves are told apart by their tint.
    addBackdrop(e, arena, "UpperHalf", {0.0f, h / 2}, {2 * w, h}, p.upper, -10);
    addBackdrop(e, arena, "LowerHalf", {0.0f, -h / 2}, {2 * w, h}, p.lower, -10);
    addBackdrop(e, arena, "GravityLine", {0.0f, 0.0f}, {2 * w, 0.08f}, p.line, -9);
    addWall(e, arena, "Floor", {0.0f, -h - t / 2}, {2 * w + 2 * t, t}, p.wall);
    addWall(e, arena, "Ceiling", {0.0f, h + t / 2}, {2 * w + 2 * t, t}, p.wall);
    addWall(e, arena, "WallLeft", {-w - t / 2, 0.0f}, {t, 2 * h}, p.wall);
    addWall(e, arena, "WallRight", {w + t / 2, 0.0f}, {t, 2 * h}, p.wall);
    if (p.seam.a > 0) {
        // The seams glow: faint bands of their colour, stacked, fade out from each.
        Color glow = p.seam;
        glow.a = kGlowAlpha;
        for (float band : kGlowBands) {
            addBackdrop(e, arena, "FloorGlow", {0.0f, -h + band / 2}, {2 * w, band}, glow, -9);
            addBackdrop(e, arena, "CeilingGlow", {0.0f, h - band / 2}, {2 * w, band}, glow, -9);
        }
        addBackdrop(e, arena, "FloorSeam", {0.0f, -h + 0.04f}, {2 * w, 0.08f}, p.seam, -6);
        addBackdrop(e, arena, "CeilingSeam", {0.0f, h - 0.04f}, {2 * w, 0.08f}, p.seam, -6);
    }
    return arena;
}
