#pragma once
// The templates body parts load by path at their set-up: the guard colliders under
// "Fixleg/", the leg fixer's marker "PosFixLeg", and the weapon holder's grip marker
// "TriggerFixWeapon".
namespace engine {
class Engine;
}

void registerCombatTemplates(engine::Engine& engine);
