#pragma once
// A scene object's 2D transform: position (x, y, z), rotation about z in degrees and scale,
// local to the parent; world values are composed through the parent chain.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// A 2D affine pose: world point = position + R(rotation) * (scale * local point).
struct Pose {
    Vec2 position;
    float rotation = 0.0f;  // degrees
    Vec2 scale{1.0f, 1.0f};

    Vec2 apply(Vec2 local) const;
    Vec2 applyInverse(Vec2 world) const;
    Pose compose(const Pose& child) const;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        touch();
    }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) {
        localRotation_ = degrees;
        touch();
    }
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 s) {
        localScale_ = s;
        touch();
    }

    // World values.
    Vec3 position() const;
    void setPosition(Vec3 p);
    void setPosition(Vec2 p) { setPosition(Vec3(p, position().z)); }
    float rotation() const;
    void setRotation(float degrees);
    Vec2 lossyScale() const;

    // Composed once and kept until this transform or one above it changes; the kept pose is
    // the very one composing it again would give.
    Pose worldPose() const;
    // Forgets the kept world pose of this transform and of every one below it (the object
    // calls it when its parent changes).
    void touch();
    Pose localPose() const { return {localPosition_.xy(), localRotation_, localScale_}; }
    // Sets the world position and rotation at once (physics writes bodies back this way).
    void setWorldPose(Vec2 position, float rotation);

    Vec2 transformPoint(Vec2 local) const { return worldPose().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldPose().applyInverse(world); }
    // The object's right (x) axis in world space.
    Vec2 right() const;
    Vec2 up() const;

    GameObject& gameObject() const { return owner_; }

private:
    GameObject& owner_;
    Vec3 localPosition_;
    float localRotation_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
    // A kept pose's parent poses are kept too, so a stale one has only stale ones below it.
    mutable Pose world_;
    mutable bool worldKept_ = false;
};

}  // namespace engine
