#pragma once
// What the endless manager and the wave spawner share: a pool of hidden enemies made before
// the fight from a list of templates, the choice of the spawn point farthest from the player,
// and bringing one pooled enemy in (placed, shown, handed to the fight camera).
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace enemy_pool {

// Each enemy of a pool slot, as the slot holds it: its "CenterPoint" (the root is its parent).
using Slots = std::vector<engine::Ref<engine::GameObject>>;

// A uniform integer from 0 to max - 1 from the engine's seeded source; 0 when max < 1.
int drawIndex(engine::Engine& engine, int max);

// Makes `size` enemies, each from a template drawn uniformly from `templates`, runs their
// steering's and weapon holders' start-up (which would otherwise make objects when the enemy
// enters), optionally their body parts' colouring again (`restartParts`), and hides them.
// Logs and makes none when there are no templates.
Slots build(engine::Engine& engine, const std::vector<engine::Template>& templates, int size, bool restartParts);

// The position of the spawn point farthest from `from`; on equal distances the earlier point.
// `indexMax` gets its index. Without any spawn point: `from` mirrored through the origin, the
// far side of the arena, and `indexMax` -1.
engine::Vec3 farthest(const std::vector<engine::Ref<engine::GameObject>>& points, engine::Vec3 from, int& indexMax);

// Places the root of the slot's enemy at `at`, shows it and makes the fight camera follow it
// alone (the first `value` of the list). False when the enemy no longer exists.
bool bringIn(const engine::Ref<engine::GameObject>& centre, engine::Vec3 at, int value);

}  // namespace enemy_pool
