#pragma once
// A rigid body on Box2D. Values set before the body exists are kept and applied when it is
// made (when the component wakes). Angles are in degrees, angular velocity in degrees/s.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

enum class BodyType { Static, Kinematic, Dynamic };
enum class ForceMode { Force, Impulse };

class Rigidbody2D : public Component {
public:
    Rigidbody2D() { ignoreContacts(); }
    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);

    Vec2 position() const;
    // The current angle, or the target of a pending moveRotation, so that several turns
    // asked for between two steps add up.
    float rotation() const;
    // Teleports the body (and its object) now.
    void setPosition(Vec2 p);
    void setRotation(float degrees);
    // Moves the rotation to `degrees` at the next physics step.
    void moveRotation(float degrees);

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float mass() const { return mass_; }
    void setMass(float mass);
    // Rotational inertia about the centre of mass.
    float inertia() const;
    void setInertia(float inertia);
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool fixed);
    // Continuous collision detection against fast movers.
    bool continuousCollision() const { return continuous_; }
    void setContinuousCollision(bool continuous);

    // A force over the next physics step (Force) or an instant change of momentum (Impulse).
    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(float torque, ForceMode mode = ForceMode::Force);

    b2Body* body() const { return body_; }
    // Makes the Box2D body if it does not exist yet (colliders and joints need it early).
    b2Body* ensureBody();
    // Recomputes mass and inertia after the colliders changed.
    void updateMass();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    void syncFromTransform();
    void writeToTransform();

    b2Body* body_ = nullptr;
    BodyType bodyType_ = BodyType::Dynamic;
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    std::optional<float> inertia_;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool fixedRotation_ = false;
    bool continuous_ = false;
    Vec2 pendingVelocity_;
    float pendingAngularVelocity_ = 0.0f;
    std::optional<float> targetRotation_;
    // The pose last written to or read from the object, to notice when a script moves it.
    Vec2 syncedPosition_;
    float syncedRotation_ = 0.0f;
};

}  // namespace engine
