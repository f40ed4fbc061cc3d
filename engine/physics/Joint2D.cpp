/*
 * Makes and destroys the Box2D joint behind a joint component. rebuild() is the single way in: it
 * destroys the old joint, checks that one is wanted, finds both bodies and calls the subclass's
 * createJoint(), then lists the joint with the physics world. The recorded frame outlives the
 * Box2D joint, so a setter that changes what the joint ties together must forget it before
 * rebuilding.
 */
#include "engine/physics/Joint2D.h"

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Rigidbody2D* Joint2D::attachedRigidbody() const { return getComponent<Rigidbody2D>(); }

void Joint2D::setConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    // Without this the new joint would take over anchors and an angle measured against the
    // previous body.
    forgetFrame();
    rebuild();
}

void Joint2D::setEnableCollision(bool enable) {
    enableCollision_ = enable;
    rebuild();
}

Vec2 Joint2D::reactionForce(float inverseStep) const {
    if (!joint_) return {};
    b2Vec2 f = joint_->GetReactionForce(inverseStep);
    return {f.x, f.y};
}

void Joint2D::onEnable() { rebuild(); }
void Joint2D::onDisable() { destroyJoint(); }
void Joint2D::onDestroy() { destroyJoint(); }

void Joint2D::rebuild() {
    destroyJoint();
    // A setter called before the component is awake only stores its value; a joint that broke is
    // not made again.
    if (!awoken() || !isActiveAndEnabled() || broken_) return;
    Rigidbody2D* own = attachedRigidbody();
    if (!own) return;
    b2Body* a = own->ensureBody();
    Rigidbody2D* connected = connectedBody_.get();
    b2Body* b = connected ? connected->ensureBody() : PhysicsWorld::of(engine()).groundBody();
    // Box2D does not allow a joint between a body and itself.
    if (a == b) return;
    joint_ = createJoint(a, b);
    if (joint_) PhysicsWorld::of(engine()).addJoint(this);
}

void Joint2D::destroyJoint() {
    // Makes a second call harmless, as when onDestroy follows onDisable.
    if (!joint_) return;
    PhysicsWorld::of(engine()).removeJoint(this);
    PhysicsWorld::of(engine()).world().DestroyJoint(joint_);
    joint_ = nullptr;
}

void FixedJoint2D::setFrequency(float hz) {
    frequency_ = hz;
    if (joint()) rebuild();
}

void FixedJoint2D::setDampingRatio(float ratio) {
    dampingRatio_ = ratio;
    if (joint()) rebuild();
}

void FixedJoint2D::beforeStep() {
    auto* weld = static_cast<b2WeldJoint*>(joint());
    if (!weld || frequency_ <= 0.0f) return;
    float stiffness = 0.0f;
    float damping = 0.0f;
    // Stiffness depends on the inertia of both bodies, so it is computed afresh for the coming
    // step.
    b2AngularStiffness(stiffness, damping, frequency_, dampingRatio_, weld->GetBodyA(), weld->GetBodyB());
    weld->SetStiffness(stiffness);
    weld->SetDamping(damping);
}

b2Joint* FixedJoint2D::createJoint(b2Body* own, b2Body* other) {
    b2WeldJointDef def;
    def.Initialize(own, other, own->GetPosition());
    // Must follow Initialize, which derives the anchors and reference angle from the current
    // poses: the first time they are recorded, later they are overwritten with the recorded ones.
    useFrame(def);
    def.collideConnected = enableCollision();
    // At frequency 0 stiffness and damping keep their zero defaults, which Box2D treats as a rigid
    // weld.
    if (frequency_ > 0.0f) b2AngularStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, own, other);
    return PhysicsWorld::of(engine()).world().CreateJoint(&def);
}

void HingeJoint2D::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    forgetFrame();
    if (joint()) rebuild();
}

void HingeJoint2D::setUseLimits(bool use) {
    useLimits_ = use;
    if (auto* j = static_cast<b2RevoluteJoint*>(joint())) j->EnableLimit(use);
}

void HingeJoint2D::setLimits(float lowerDegrees, float upperDegrees) {
    // Box2D needs lower <= upper, so swapped arguments are put in order: (30, -10) is stored as
    // -10 to 30.
    lower_ = std::min(lowerDegrees, upperDegrees);
    upper_ = std::max(lowerDegrees, upperDegrees);
    if (auto* j = static_cast<b2RevoluteJoint*>(joint())) j->SetLimits(lower_ * kDegToRad, upper_ * kDegToRad);
}

float HingeJoint2D::jointAngle() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    return j ? j->GetJointAngle() * kRadToDeg : 0.0f;
}

b2Joint* HingeJoint2D::createJoint(b2Body* own, b2Body* other) {
    // Initialize wants a world point, while the anchor is stored in local space.
    Vec2 world = transform().transformPoint(anchor_);
    b2RevoluteJointDef def;
    def.Initialize(own, other, {world.x, world.y});
    useFrame(def);
    def.collideConnected = enableCollision();
    def.enableLimit = useLimits_;
    def.lowerAngle = lower_ * kDegToRad;
    def.upperAngle = upper_ * kDegToRad;
    return PhysicsWorld::of(engine()).world().CreateJoint(&def);
}

}  // namespace engine
