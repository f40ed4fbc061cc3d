#pragma once
// What a collision call receives: the other object and collider, both bodies, and up to
// two contact points. Fixed-size so delivering a contact allocates nothing.
#include <array>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  // from this object's collider towards the other
};

struct Collision2D {
    GameObject* gameObject = nullptr;     // the other object (its collider's object)
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // this object's collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if any
    Rigidbody2D* otherRigidbody = nullptr;
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};

    // The other body's velocity minus this one's, read when asked for.
    Vec2 relativeVelocity() const;
};

}  // namespace engine
