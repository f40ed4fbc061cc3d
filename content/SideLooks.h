#pragma once
// The colours of the sides: the player (and the second player) against the enemies, in the
// usual palette (blue against red) or the colour-blind one (blue against orange). A look has
// the fighter's fill, an edge drawn round the figure where the fill alone would sink into a
// dark arena (clear for none), and the pale colour a hit fades through after its white flash.
// Fighters, their hit flashes and the HUD's side colours all take their colours from here.
#include <span>

#include "engine/core/Math.h"

enum class SideRole { Player, SecondPlayer, Weak, Normal, Strong, Boss };

struct SideLook {
    engine::Color fill;
    engine::Color edge;  // alpha 0: no edge
    engine::Color hitAfter;
};

// Every role, the player's first.
std::span<const SideRole> sideRoles();
const char* sideRoleName(SideRole role);
const SideLook& sideLook(SideRole role, bool colourBlind);
// In the palette the options have chosen.
const SideLook& sideLook(SideRole role);
// The name of the objects that draw a fighter's edge, one on each part.
inline constexpr const char* kEdgeName = "Edge";
