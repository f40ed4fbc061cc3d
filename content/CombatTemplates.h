#pragma once
// The templates body parts load by path at their set-up: the guard colliders under
// "Fixleg/" and the leg fixer's marker "PosFixLeg".
namespace engine {
class Engine;
}

void registerCombatTemplates(engine::Engine& engine);
