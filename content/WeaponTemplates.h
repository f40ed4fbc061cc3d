#pragma once
// The weapons that lie in an arena and that hands take: stick, sword, dagger, baton, gloves,
// nunchaku (two pieces on a hinge), axe (blade child "AxeCollider"), pistol and machine pistol.
// Each template builds a free weapon: a root named by its template name, tagged "Weapon_Stick"
// on layer 0, with its body, colliders, a disabled weld, StickWeaponScript and TypeAttack, and
// a child "AutoAttack" whose trigger makes it swing at an opponent that comes near. Firearms
// also carry PistolWeaponScript and their barrel points "PosStart", "PosEnd", "PosForce" and
// the muzzle flash "Muzzle".
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// The template names, in the order the Armory lays them out.
const std::vector<std::string_view>& weaponTemplateNames();

// True when `templateName` names a weapon template.
bool isWeaponTemplate(std::string_view templateName);

// Builds the weapon `templateName` lying at `position`, turned by `angleDegrees`, and returns its
// root; an unknown name logs an error and returns null.
engine::GameObject* makeWeapon(engine::Engine& engine, std::string_view templateName, engine::Vec2 position,
                               float angleDegrees = 0.0f);
