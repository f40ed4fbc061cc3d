/*
 * Converts between local and world poses. Reads go through worldPose(), which climbs the parents
 * and stores the result at each level, while the world setters convert their input through the
 * parent's world pose and write local values. Writes also call touch(), which drops stored poses
 * downwards so that the next read composes them again.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
Vec2 rotate(Vec2 v, float degrees) {
    float r = degrees * kDegToRad;
    float c = std::cos(r);
    float s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
}  // namespace

Vec2 Pose::apply(Vec2 local) const {
    return position + rotate({local.x * scale.x, local.y * scale.y}, rotation);
}

// Undoes apply() in reverse order: position, rotation, then scale. With position (10, 0), rotation
// 90 and scale 2, apply() takes (1, 0) to (10, 2); here (10, 2) becomes (0, 2), then (2, 0), then
// (1, 0). An axis with zero scale gives 0 instead of a division by zero.
Vec2 Pose::applyInverse(Vec2 world) const {
    Vec2 v = rotate(world - position, -rotation);
    return {scale.x != 0.0f ? v.x / scale.x : 0.0f, scale.y != 0.0f ? v.y / scale.y : 0.0f};
}

// Non-uniform parent scale under rotation is approximated by scaling the child's axes,
// which is exact for the uniform and axis-aligned cases the game uses.
Pose Pose::compose(const Pose& child) const {
    return {apply(child.position), rotation + child.rotation, {scale.x * child.scale.x, scale.y * child.scale.y}};
}

Pose Transform::worldPose() const {
    if (worldKept_) return world_;
    Pose local = localPose();
    const GameObject* parent = owner_.parent();
    world_ = parent ? parent->transform().worldPose().compose(local) : local;
    worldKept_ = true;
    return world_;
}

void Transform::touch() {
    // Stopping early is sound because worldPose() keeps the parents' poses before its own, so
    // nothing below a stale transform is still kept.
    if (!worldKept_) return;
    worldKept_ = false;
    for (GameObject* child : owner_.children()) child->transform().touch();
}

Vec3 Transform::position() const {
    float z = localPosition_.z;
    // Depth is a plain sum up the chain, untouched by the parents' rotation and scale.
    for (const GameObject* p = owner_.parent(); p; p = p->parent()) z += p->transform().localPosition_.z;
    return Vec3(worldPose().position, z);
}

void Transform::setPosition(Vec3 p) {
    const GameObject* parent = owner_.parent();
    if (!parent) {
        setLocalPosition(p);
        return;
    }
    Vec2 local = parent->transform().worldPose().applyInverse(p.xy());
    setLocalPosition(Vec3(local, p.z - parent->transform().position().z));
}

float Transform::rotation() const { return worldPose().rotation; }

void Transform::setRotation(float degrees) {
    const GameObject* parent = owner_.parent();
    setLocalRotation(parent ? degrees - parent->transform().rotation() : degrees);
}

Vec2 Transform::lossyScale() const { return worldPose().scale; }

void Transform::setWorldPose(Vec2 position, float rotation) {
    const GameObject* parent = owner_.parent();
    // The fields are written directly below, so this one call replaces those in the local setters.
    touch();
    if (!parent) {
        localPosition_.x = position.x;
        localPosition_.y = position.y;
        localRotation_ = rotation;
        return;
    }
    Pose parentPose = parent->transform().worldPose();
    Vec2 local = parentPose.applyInverse(position);
    localPosition_.x = local.x;
    localPosition_.y = local.y;
    localRotation_ = rotation - parentPose.rotation;
}

Vec2 Transform::right() const { return rotate({1.0f, 0.0f}, rotation()); }
Vec2 Transform::up() const { return rotate({0.0f, 1.0f}, rotation()); }

}  // namespace engine
