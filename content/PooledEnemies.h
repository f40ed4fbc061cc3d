#pragma once
// What a scene gives the endless manager and the wave spawner: enemy templates made from
// variant names, and spawn points for the roots of the enemies they bring in.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// One template per variant name (unknown names are skipped with the variants' error line).
// Each is an enemy of its variant in the enemy slot `firstSlot` + its index; `endless` sets
// its health's endless flag.
std::vector<engine::Template> pooledEnemyTemplates(const std::vector<std::string>& variants, int firstSlot,
                                                   bool endless);
// Objects named `name` + 1, 2, ... under `parent`, one at the root position of a fighter
// whose hip is at each of `hips`.
std::vector<engine::Ref<engine::GameObject>> spawnPoints(engine::GameObject& parent, const std::string& name,
                                                         const std::vector<engine::Vec2>& hips);
