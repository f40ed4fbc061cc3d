/*
 * Turns a collision with an object of the chosen tag into a force on its own Rigidbody2D, looked
 * up at start.
 */
#include "fighters/BodyScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody2D.h"

void BodyScript::start() { rg2d = gameObject().getComponent<engine::Rigidbody2D>(); }

void BodyScript::onCollisionEnter(const engine::Collision2D& collision) {
    // The count check guards the read of contacts[0] below.
    if (!collision.gameObject || collision.gameObject->tag() != nameTag || collision.contactCount < 1) return;
    engine::Vec2 direction = collision.gameObject->transform().position().xy() - collision.contacts[0].point;
    add_Force(direction, 1.0f);
}

void BodyScript::add_Force(engine::Vec2 direction, float ratio) {
    // Normalising leaves the strength to power and ratio, however far apart the two points are.
    if (engine::Rigidbody2D* body = rg2d.get()) body->addForce(direction.normalized() * power * ratio);
}
