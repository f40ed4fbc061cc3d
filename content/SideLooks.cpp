#include "content/SideLooks.h"

#include <cstddef>

#include "settings/PlayOptions.h"

using engine::Color;

namespace {

constexpr Color kNoEdge{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color kPaleRed = Color::rgba8(255, 80, 80);
constexpr Color kPaleOrange = Color::rgba8(255, 176, 96);

constexpr SideRole kRoles[] = {SideRole::Player, SideRole::SecondPlayer, SideRole::Weak,
                               SideRole::Normal, SideRole::Strong,       SideRole::Boss};

// In role order. The blue and the red are a shade lighter than the style's, enough to stand
// out next to the Foundry's glowing seams; the strong enemy's purple and the boss's black
// sink into the darker arenas: a lighter edge and a bright outline keep them in sight.
constexpr SideLook kUsual[] = {
    {Color::rgba8(0x3D, 0x8A, 0xF0), kNoEdge, kPaleRed},
    {Color::rgba8(0x3C, 0xC4, 0x7C), kNoEdge, kPaleRed},
    {Color::rgba8(0xE8, 0x87, 0x5A), kNoEdge, kPaleRed},
    {Color::rgba8(0xEA, 0x5A, 0x4E), kNoEdge, kPaleRed},
    {Color::rgba8(0x9B, 0x3B, 0xD6), Color::rgba8(0xC9, 0xA0, 0xF2), kPaleRed},
    {Color::rgba8(0x2A, 0x2A, 0x2A), Color::rgba8(0xEA, 0x5A, 0x4E), kPaleRed},
};
// Blue against orange, told apart by every kind of colour vision; the enemy kinds differ in
// lightness as well as hue.
constexpr SideLook kColourBlind[] = {
    {Color::rgba8(0x3D, 0x8A, 0xF0), kNoEdge, kPaleOrange},
    {Color::rgba8(0xE6, 0x9F, 0x00), kNoEdge, kPaleOrange},
    {Color::rgba8(0xF6, 0xC3, 0x5A), kNoEdge, kPaleOrange},
    {Color::rgba8(0xE6, 0x9F, 0x00), kNoEdge, kPaleOrange},
    {Color::rgba8(0xD5, 0x5E, 0x00), Color::rgba8(0xF5, 0xB9, 0x7A), kPaleOrange},
    {Color::rgba8(0x2A, 0x2A, 0x2A), Color::rgba8(0xE6, 0x9F, 0x00), kPaleOrange},
};

}  // namespace

std::span<const SideRole> sideRoles() { return kRoles; }

const char* sideRoleName(SideRole role) {
    switch (role) {
        case SideRole::SecondPlayer: return "secondPlayer";
        case SideRole::Weak: return "weak";
        case SideRole::Normal: return "normal";
        case SideRole::Strong: return "strong";
        case SideRole::Boss: return "boss";
        case SideRole::Player: break;
    }
    return "player";
}

const SideLook& sideLook(SideRole role, bool colourBlind) {
    auto index = static_cast<std::size_t>(role);
    return colourBlind ? kColourBlind[index] : kUsual[index];
}

const SideLook& sideLook(SideRole role) { return sideLook(role, PlayOptions::colourBlindPalette()); }
