#include "combat/BulletPistol.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody2D.h"
#include "frame/Vocabulary.h"

void BulletPistol::awake() { body = getComponent<engine::Rigidbody2D>(); }

void BulletPistol::SetOnStart(engine::Vec3 pos, engine::Vec3 direction) {
    transform().setPosition(pos);
    transform().setRotation(std::atan2(direction.y, direction.x) * engine::kRadToDeg);
    shooted = true;
    fly();
}

void BulletPistol::update() {
    if (shooted) fly();
}

// The flight is handed to the body as a velocity along the bullet's own x axis, renewed every
// frame: each physics step moves it by moveSpeed x the step's game time, and the body's
// continuous collision catches a forearm that a jump of a whole frame would pass over.
void BulletPistol::fly() {
    if (engine::Rigidbody2D* rb = body.get()) rb->setVelocity(transform().right() * moveSpeed);
}

void BulletPistol::onDisable() {
    shooted = false;
    if (engine::Rigidbody2D* rb = body.get()) rb->setVelocity({});
}

void BulletPistol::onCollisionEnter(const engine::Collision2D& collision) {
    if (collision.gameObject) touch(*collision.gameObject);
}

void BulletPistol::onTriggerEnter(engine::Collider2D& other) { touch(other.gameObject()); }

void BulletPistol::touch(engine::GameObject& other) {
    if (other.compareTag(tags::platform)) gameObject().setActive(false);
}
