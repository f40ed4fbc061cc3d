#pragma once
// The arena: floor, ceiling and walls tagged "platform", split by the line y = 0.
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "presentation/CameraFraming.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// The colours of the two halves, the line between them and the walls.
enum class ArenaLook { Split, Dojo, Foundry };

struct ArenaSize {
    float halfWidth = 18.0f;
    float halfHeight = 10.0f;  // floor top at -halfHeight, ceiling underside at +halfHeight
    ArenaLook look = ArenaLook::Split;
};

engine::GameObject* buildArena(engine::Engine& engine, const ArenaSize& size = {});

// Every look, and its name as level files write it.
std::span<const ArenaLook> arenaLooks();
const char* arenaLookName(ArenaLook look);
// The colours a fighter can stand against in the look: the two halves and, where seams glow,
// the halves with all of the glow's bands laid over them next to the floor and the ceiling.
std::vector<engine::Color> arenaBackdrops(ArenaLook look);
// The outer faces of the arena's walls, floor and ceiling: what the fight camera frames.
camera_framing::ArenaBox arenaBox(const ArenaSize& size);
