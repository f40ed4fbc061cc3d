#include "combat/PickUpWeapon.h"

void PickUpWeapon::start() {}
void PickUpWeapon::lateUpdate() {}
void PickUpWeapon::onCollisionEnter(const engine::Collision2D&) {}
void PickUpWeapon::onCollisionStay(const engine::Collision2D&) {}
void PickUpWeapon::check_() {}
void PickUpWeapon::_freeWeapon() {}
void PickUpWeapon::resetPickUp() {}
