#include "combat/StickWeaponScript.h"
#include "combat/PickUpWeapon.h"
#include "combat/SwapColorOnHit.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

void StickWeaponScript::awake() {}
void StickWeaponScript::update() {}
void StickWeaponScript::onCollisionEnter(const engine::Collision2D&) {}
void StickWeaponScript::onCollisionStay(const engine::Collision2D&) {}
void StickWeaponScript::SetupStick(engine::Rigidbody2D&, engine::Vec3, std::string_view, bool, MovementScript*,
                                   PickUpWeapon*, SwapColorOnHit*, bool) {
    used = true;
}
void StickWeaponScript::resetStick() { used = false; }
void StickWeaponScript::addFoce_(engine::Vec2) {}
void StickWeaponScript::addFoce_Pistol(engine::Vec2) {}
void StickWeaponScript::addFoce_Pistol_01(engine::Vec2) {}
void StickWeaponScript::resetBlockDame() {}
void StickWeaponScript::attack_Stick(engine::Vec2, engine::Vec2) {}
void StickWeaponScript::fixNunchakeChil() { used = false; }
engine::Rigidbody2D* StickWeaponScript::body() const { return rg2d.get(); }
PickUpWeapon* StickWeaponScript::holder() const { return pickUp.get(); }
SwapColorOnHit* StickWeaponScript::holderPart() const { return swapColorOnHit.get(); }
engine::GameObject* StickWeaponScript::axeBlade() const { return transAxe.get(); }
