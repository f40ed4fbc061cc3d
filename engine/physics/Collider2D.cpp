/*
 * Gives each collider its Box2D fixture and keeps that fixture matching the component's settings.
 * Enabling runs rebuild(), which finds the body to join, or makes a static one, and then has the
 * subclass's createFixture() add the shape in that body's frame; destroyFixture() undoes both.
 * Setters store their value first, so one called without a live fixture takes effect at the next
 * build. Material changes go straight to a live fixture, while changes of geometry rebuild it.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
// Where a point of the collider's object lies in the body's frame (no scale: Box2D bodies
// have none, so the colliders carry it).
Vec2 toBodyFrame(const Pose& bodyPose, Vec2 world) {
    // Undoes the body's translation, then its rotation. With the body at (2, 0) turned 90 degrees,
    // world (2, 1) gives d = (0, 1) and a result of (1, 0).
    Vec2 d = world - bodyPose.position;
    float r = -bodyPose.rotation * kDegToRad;
    return {std::cos(r) * d.x - std::sin(r) * d.y, std::sin(r) * d.x + std::cos(r) * d.y};
}
}  // namespace


void Collider2D::setTrigger(bool trigger) {
    isTrigger_ = trigger;
    if (fixture_) fixture_->SetSensor(trigger);
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    if (fixture_) rebuild();
}

void Collider2D::setFriction(float friction) {
    friction_ = friction;
    if (fixture_) fixture_->SetFriction(friction);
}

void Collider2D::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    if (fixture_) fixture_->SetRestitution(bounciness);
}

Vec2 Collider2D::worldCenter() const { return transform().transformPoint(offset_); }

void Collider2D::applyMaterial(b2FixtureDef& def) const {
    def.isSensor = isTrigger_;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.density = density_;
    // PhysicsWorld casts this back to a Collider2D to find whose fixture a contact belongs to.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
}

void Collider2D::onEnable() { rebuild(); }
void Collider2D::onDisable() { destroyFixture(); }
void Collider2D::onDestroy() {
    destroyFixture();
    // Ignored pairs outlast disabling and are dropped only here; the flag spares other colliders
    // the search.
    if (inIgnoredPair_) PhysicsWorld::of(engine()).forgetCollider(*this);
}

void Collider2D::rebuild() {
    destroyFixture();
    if (!isActiveAndEnabled()) return;
    PhysicsWorld& physics = PhysicsWorld::of(engine());
    Rigidbody2D* rb = gameObject().getComponentInParent<Rigidbody2D>(true);
    b2Body* body = nullptr;
    Pose bodyPose;
    if (rb) {
        body = rb->ensureBody();
        bodyPose = rb->transform().worldPose();
        attached_ = rb;
        // Null when the body is on this same object, so contact calls don't reach that object
        // twice.
        bodyObject_ = &rb->gameObject() == &gameObject() ? nullptr : &rb->gameObject();
    } else {
        Pose pose = transform().worldPose();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {pose.position.x, pose.position.y};
        def.angle = pose.rotation * kDegToRad;
        staticBody_ = physics.world().CreateBody(&def);
        // The step moves the static body only when the object's pose differs from this record.
        staticSyncedPosition_ = pose.position;
        staticSyncedRotation_ = pose.rotation;
        physics.addStaticCollider(this);
        body = staticBody_;
        bodyPose = pose;
    }
    filteredLayer_ = gameObject().layer();
    fixture_ = createFixture(body, bodyPose);
    if (rb) rb->updateMass();
}

void Collider2D::destroyFixture() {
    Rigidbody2D* rb = attached_.get();
    if (fixture_) {
        b2Body* body = fixture_->GetBody();
        body->DestroyFixture(fixture_);
        fixture_ = nullptr;
        // The mass is redone only if the rigid body still exists and still owns the body that lost
        // the fixture.
        if (rb && rb->body() == body) rb->updateMass();
    }
    attached_.reset();
    if (staticBody_) {
        PhysicsWorld::of(engine()).removeStaticCollider(this);
        PhysicsWorld::of(engine()).world().DestroyBody(staticBody_);
        staticBody_ = nullptr;
    }
}

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    if (fixture()) rebuild();
}

b2Fixture* BoxCollider2D::createFixture(b2Body* body, const Pose& bodyPose) {
    Pose pose = transform().worldPose();
    Vec2 centre = toBodyFrame(bodyPose, pose.apply(offset()));
    float angle = (pose.rotation - bodyPose.rotation) * kDegToRad;
    // The absolute value accepts mirrored scales: size 2 at scale -1.5 gives a half width of 1.5.
    // A zero size becomes 0.005 rather than a degenerate polygon.
    float hx = std::max(std::abs(size_.x * pose.scale.x) * 0.5f, 0.005f);
    float hy = std::max(std::abs(size_.y * pose.scale.y) * 0.5f, 0.005f);
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy, {centre.x, centre.y}, angle);
    b2FixtureDef def;
    def.shape = &shape;
    applyMaterial(def);
    return body->CreateFixture(&def);
}

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    if (fixture()) rebuild();
}

b2Fixture* CircleCollider2D::createFixture(b2Body* body, const Pose& bodyPose) {
    Pose pose = transform().worldPose();
    Vec2 centre = toBodyFrame(bodyPose, pose.apply(offset()));
    b2CircleShape shape;
    shape.m_p = {centre.x, centre.y};
    // A circle can't become an ellipse, so the larger scale wins: radius 0.5 at scale (1, 3) gives
    // 1.5.
    shape.m_radius = std::max(radius_ * std::max(std::abs(pose.scale.x), std::abs(pose.scale.y)), 0.005f);
    b2FixtureDef def;
    def.shape = &shape;
    applyMaterial(def);
    return body->CreateFixture(&def);
}

}  // namespace engine
