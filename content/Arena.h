#pragma once
// The arena: floor, ceiling and walls tagged "platform", split by the line y = 0.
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
// The outer faces of the arena's walls, floor and ceiling: what the fight camera frames.
camera_framing::ArenaBox arenaBox(const ArenaSize& size);
