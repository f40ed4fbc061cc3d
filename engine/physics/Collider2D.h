#pragma once
// Colliders. A collider joins the nearest body on its object or above it; with none, it gets
// a static body of its own. A collider whose object is moved to another parent joins the body
// nearest above it then, before the next physics step. Triggers (sensors) report overlaps
// instead of colliding.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {


class Collider2D : public Component {
public:
    Collider2D() { ignoreContacts(); }
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // A pass-through collider still reports collisions, with their contact points, but pushes
    // and is pushed by nothing: what it touches goes through it (a bullet through a limb).
    bool passThrough() const { return passThrough_; }
    void setPassThrough(bool passThrough) { passThrough_ = passThrough; }
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    // The body this collider moves with, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const { return attached_.get(); }
    b2Fixture* fixture() const { return fixture_; }
    // World-space centre of the collider.
    Vec2 worldCenter() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Rebuilds the fixture (after a size, offset or trigger change, or a new parent body).
    void rebuild();

protected:
    // Adds this collider's shape to `body`, whose world pose is given.
    virtual b2Fixture* createFixture(b2Body* body, const Pose& bodyPose) = 0;

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    void destroyFixture();
    // On the attached body's own object: no move of a parent can take it off that body.
    bool joinsOwnObjectsBody() const { return fixture_ && !staticBody_ && attached_ && !bodyObject_; }

    b2Fixture* fixture_ = nullptr;
    b2Body* staticBody_ = nullptr;  // own body when no rigid body is above
    Ref<Rigidbody2D> attached_;
    // The attached body's object when that is not this collider's own object, else null;
    // meaningful while attached_ is alive (contact calls go to both objects).
    GameObject* bodyObject_ = nullptr;
    int filteredLayer_ = -1;
    bool isTrigger_ = false;
    bool passThrough_ = false;
    bool inIgnoredPair_ = false;  // named in a collider pair that ignores collisions
    Vec2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    Vec2 staticSyncedPosition_;
    float staticSyncedRotation_ = 0.0f;

protected:
    float density_ = 1.0f;
    void applyMaterial(b2FixtureDef& def) const;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    b2Fixture* createFixture(b2Body* body, const Pose& bodyPose) override;

private:
    Vec2 size_{1.0f, 1.0f};
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    b2Fixture* createFixture(b2Body* body, const Pose& bodyPose) override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
