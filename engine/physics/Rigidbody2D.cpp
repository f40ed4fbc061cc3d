/*
 * Ties a component to one Box2D body, which ensureBody makes from the kept settings on first need
 * and onDestroy frees. Setters such as setDrag store their value and pass it on to a live body, so
 * the order of setup does not matter. Around a step, syncFromTransform carries a moved object's
 * pose into the body and writeToTransform carries the body's pose back. Both rely on
 * syncedPosition_ and syncedRotation_ to tell an outside move from the body's own. Angles are
 * converted where they cross into Box2D, which works in radians.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
b2BodyType toB2(BodyType type) {
    switch (type) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: return b2_dynamicBody;
    }
    // Reached only by a value outside the enum.
    return b2_dynamicBody;
}
}  // namespace

// Repeated calls return the same body. body_ must be set before updateMass runs, because that
// returns early without one.
b2Body* Rigidbody2D::ensureBody() {
    if (body_) return body_;
    Pose pose = transform().worldPose();
    b2BodyDef def;
    def.type = toB2(bodyType_);
    def.position = {pose.position.x, pose.position.y};
    def.angle = pose.rotation * kDegToRad;
    def.linearVelocity = {pendingVelocity_.x, pendingVelocity_.y};
    def.angularVelocity = pendingAngularVelocity_ * kDegToRad;
    def.gravityScale = gravityScale_;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.fixedRotation = fixedRotation_;
    def.bullet = continuous_;
    def.enabled = gameObject().activeInHierarchy();
    body_ = PhysicsWorld::of(engine()).world().CreateBody(&def);
    // With the starting pose recorded, the next syncFromTransform does not take it for a script's
    // move.
    syncedPosition_ = pose.position;
    syncedRotation_ = pose.rotation;
    PhysicsWorld::of(engine()).addBody(this);
    updateMass();
    return body_;
}

void Rigidbody2D::awake() {
    ensureBody();
    // Colliders below that woke first sit on a static body or an outer one: move them here.
    for (Collider2D* collider : gameObject().getComponentsInChildren<Collider2D>(true)) {
        // The second test leaves alone a collider whose own search upwards finds a different body,
        // such as one nested below this object.
        if (collider->attachedRigidbody() != this && collider->getComponentInParent<Rigidbody2D>() == this) {
            collider->rebuild();
        }
    }
}

void Rigidbody2D::onEnable() {
    if (body_) body_->SetEnabled(true);
}

void Rigidbody2D::onDisable() {
    if (body_) body_->SetEnabled(false);
}

// Every collider on the body lets go of it before Box2D frees its fixtures, also one whose
// object was moved out from under this one since; such a collider then joins whatever body
// is above it now (or a static one of its own).
void Rigidbody2D::onDestroy() {
    if (!body_) return;
    // Collected before anything is destroyed, since removing a fixture during the walk would break
    // the GetNext chain.
    std::vector<Ref<Collider2D>> onBody;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        if (auto* collider = reinterpret_cast<Collider2D*>(f->GetUserData().pointer)) onBody.emplace_back(collider);
    }
    std::vector<Ref<Collider2D>> movedAway;
    for (const Ref<Collider2D>& ref : onBody) {
        Collider2D* collider = ref.get();
        if (!collider) continue;
        collider->destroyFixture();
        GameObject& object = collider->gameObject();
        // Only colliders no longer at or below this object are kept for a rebuild; the others stay
        // without a fixture.
        if (&object != &gameObject() && !object.isChildOf(gameObject())) movedAway.push_back(ref);
    }
    // Joints go while the body still exists, and body_ is cleared before the rebuilds so that none
    // can reach the freed body through this component.
    PhysicsWorld::of(engine()).destroyJointsOf(body_);
    PhysicsWorld::of(engine()).removeBody(this);
    PhysicsWorld::of(engine()).world().DestroyBody(body_);
    body_ = nullptr;
    for (const Ref<Collider2D>& ref : movedAway) {
        if (Collider2D* collider = ref.get()) collider->rebuild();
    }
}

void Rigidbody2D::setBodyType(BodyType type) {
    bodyType_ = type;
    if (body_) {
        body_->SetType(toB2(type));
        // Box2D recomputes the mass from the fixtures when the type changes, so the chosen mass
        // has to be put back.
        updateMass();
    }
}

Vec2 Rigidbody2D::position() const {
    if (!body_) return transform().position().xy();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    // At 10 degrees, calling moveRotation(rotation() + 5) twice gives 15 and then 20; reading the
    // body's angle would give 15 both times.
    if (targetRotation_) return *targetRotation_;
    if (!body_) return transform().rotation();
    return body_->GetAngle() * kRadToDeg;
}

// Keeps the current angle and leaves a pending moveRotation waiting. The final write also records
// the new pose, so the next sync does not teleport the body again.
void Rigidbody2D::setPosition(Vec2 p) {
    if (body_) {
        body_->SetTransform({p.x, p.y}, body_->GetAngle());
        body_->SetAwake(true);
    }
    writeToTransform();
}

void Rigidbody2D::setRotation(float degrees) {
    // A turn still pending would otherwise replace this angle at the next step.
    targetRotation_.reset();
    if (body_) {
        body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
        body_->SetAwake(true);
    }
    writeToTransform();
}

void Rigidbody2D::moveRotation(float degrees) { targetRotation_ = degrees; }

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
    // Holds the last velocity asked for, which ensureBody starts the body with; once the body
    // lives, velocity() reads the simulated one instead.
    pendingVelocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : pendingAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    pendingAngularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        body_->SetAwake(true);
    }
}

void Rigidbody2D::setMass(float mass) {
    // Zero, negative and NaN masses all end up at 0.0001, because Box2D would turn a mass of zero
    // or less into 1.
    mass_ = mass > 0.0001f ? mass : 0.0001f;
    updateMass();
}

float Rigidbody2D::inertia() const {
    if (!body_) return inertia_.value_or(0.0f);
    // Box2D reports inertia about the body's origin, so the offset of the centre is taken out:
    // mass 2, centre 3 away and 20 reported give 20 - 2 * 9 = 2.
    return body_->GetInertia() - body_->GetMass() * body_->GetLocalCenter().LengthSquared();
}

void Rigidbody2D::setInertia(float inertia) {
    inertia_ = inertia;
    updateMass();
}

void Rigidbody2D::setDrag(float drag) {
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::setFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (body_) body_->SetFixedRotation(fixed);
}

void Rigidbody2D::setContinuousCollision(bool continuous) {
    continuous_ = continuous;
    if (body_) body_->SetBullet(continuous);
}

// The body's mass is its own setting, not its colliders' area; inertia follows the
// colliders' shape scaled to that mass unless it was set by hand.
void Rigidbody2D::updateMass() {
    // Works about the centre of mass and shifts back to the origin at the end, as SetMassData
    // expects. With shape mass 4, centre 1 away, reported inertia 6 and mass_ 1: the centred
    // inertia is 6 - 4 = 2, scaled to 0.5, and data.I becomes 0.5 + 1 = 1.5.
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    float shapeMass = data.mass;
    float centreInertia = data.I - data.mass * data.center.LengthSquared();
    float scaled = shapeMass > 0.0f ? centreInertia * (mass_ / shapeMass) : 0.0f;
    // A value set by hand wins over the scaled one. Without a usable shape, a tenth of the mass
    // stands in, because Box2D does not let torque turn a body with zero inertia.
    float inertia = inertia_.value_or(scaled > 0.0f ? scaled : mass_ * 0.1f);
    if (fixedRotation_) inertia = 0.0f;
    if (shapeMass <= 0.0f) data.center = b2Vec2_zero;
    data.mass = mass_;
    data.I = inertia + mass_ * data.center.LengthSquared();
    body_->SetMassData(&data);
}

void Rigidbody2D::addForce(Vec2 force, ForceMode mode) {
    // No field keeps a pending force, so the body is made now rather than losing the call. Box2D
    // ignores forces on bodies that are not dynamic.
    if (!body_) ensureBody();
    if (mode == ForceMode::Force) {
        body_->ApplyForceToCenter({force.x, force.y}, true);
    } else {
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    }
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    if (!body_) ensureBody();
    if (mode == ForceMode::Force) {
        body_->ApplyForce({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
    } else {
        // A point away from the centre of mass also changes the spin.
        body_->ApplyLinearImpulse({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
    }
}

void Rigidbody2D::addTorque(float torque, ForceMode mode) {
    if (!body_) ensureBody();
    if (mode == ForceMode::Force) {
        body_->ApplyTorque(torque, true);
    } else {
        body_->ApplyAngularImpulse(torque, true);
    }
}

// Before a step: a script that moved the object teleports the body; a pending
// moveRotation is applied.
void Rigidbody2D::syncFromTransform() {
    // A disabled body keeps its old synced pose, so a move made meanwhile is noticed once it is
    // enabled again.
    if (!body_ || !body_->IsEnabled()) return;
    Pose pose = transform().worldPose();
    // Exact comparison works because the synced values come from the transform itself or were
    // written to it unchanged.
    if (pose.position != syncedPosition_ || pose.rotation != syncedRotation_) {
        body_->SetTransform({pose.position.x, pose.position.y}, pose.rotation * kDegToRad);
        body_->SetAwake(true);
    }
    // Applied after the teleport, so a pending turn overrides the object's rotation but keeps its
    // new position.
    if (targetRotation_) {
        body_->SetTransform(body_->GetPosition(), *targetRotation_ * kDegToRad);
        body_->SetAwake(true);
        targetRotation_.reset();
    }
}

void Rigidbody2D::writeToTransform() {
    if (!body_) return;
    b2Vec2 p = body_->GetPosition();
    Vec2 position{p.x, p.y};
    float rotation = body_->GetAngle() * kRadToDeg;
    Transform& t = transform();
    t.setWorldPose(position, rotation);
    if (!gameObject().parent()) {
        syncedPosition_ = position;  // a root's transform holds the values as given
        syncedRotation_ = rotation;
        return;
    }
    // Read back what the transform holds so rounding does not look like a script's move.
    Pose pose = t.worldPose();
    syncedPosition_ = pose.position;
    syncedRotation_ = pose.rotation;
}

}  // namespace engine
