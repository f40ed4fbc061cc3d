#pragma once
// Joints between the body on this object and a connected body (or the world when none).
// A joint whose reaction force passes its break force is removed after the step: its Box2D
// joint goes at once, the component at the end of the frame, and `broken()` reads true.
// A joint keeps the frames (anchors, reference angle) it was first made with, so disabling
// and enabling it again pulls its bodies back into the pose they had then.
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Joint;
class b2Body;

namespace engine {

class Rigidbody2D;

class Joint2D : public Component {
public:
    Joint2D() { ignoreContacts(); }
    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void setConnectedBody(Rigidbody2D* body);
    float breakForce() const { return breakForce_; }
    void setBreakForce(float force) { breakForce_ = force; }
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool enable);
    bool broken() const { return broken_; }
    // Reaction force of the last step, in newtons.
    Vec2 reactionForce(float inverseStep) const;
    b2Joint* joint() const { return joint_; }
    Rigidbody2D* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    // Remakes the Box2D joint with the current settings (when enabled).
    void rebuild();
    // Called before every physics step.
    virtual void beforeStep() {}

protected:
    virtual b2Joint* createJoint(b2Body* own, b2Body* other) = 0;

    // Where the joint sits on each body and their relative angle, in Box2D's terms.
    struct Frame {
        Vec2 localAnchorA;
        Vec2 localAnchorB;
        float referenceAngle = 0.0f;  // radians
    };
    // The frame recorded when the joint was first made; cleared when its bodies or anchor change.
    const Frame* frame() const { return hasFrame_ ? &frame_ : nullptr; }
    void recordFrame(const Frame& frame) {
        frame_ = frame;
        hasFrame_ = true;
    }
    void forgetFrame() { hasFrame_ = false; }
    // Gives a Box2D joint definition the frame recorded when the joint was first made, or
    // records the definition's own frame when there is none yet.
    template <class Def>
    void useFrame(Def& def) {
        if (const Frame* f = frame()) {
            def.localAnchorA = {f->localAnchorA.x, f->localAnchorA.y};
            def.localAnchorB = {f->localAnchorB.x, f->localAnchorB.y};
            def.referenceAngle = f->referenceAngle;
            return;
        }
        recordFrame({{def.localAnchorA.x, def.localAnchorA.y}, {def.localAnchorB.x, def.localAnchorB.y},
                     def.referenceAngle});
    }

private:
    friend class PhysicsWorld;
    void destroyJoint();

    Frame frame_;
    bool hasFrame_ = false;

    b2Joint* joint_ = nullptr;
    Ref<Rigidbody2D> connectedBody_;
    float breakForce_ = std::numeric_limits<float>::infinity();
    bool enableCollision_ = false;
    bool broken_ = false;
};

// A weld that is springy in angle: frequency 0 makes it rigid. The spring follows the
// bodies' current inertia, so a frequency keeps its meaning when masses change.
class FixedJoint2D : public Joint2D {
public:
    void beforeStep() override;
    float frequency() const { return frequency_; }
    void setFrequency(float hz);
    float dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(float ratio);

protected:
    b2Joint* createJoint(b2Body* own, b2Body* other) override;

private:
    float frequency_ = 5.0f;
    float dampingRatio_ = 0.7f;
};

// A hinge at `anchor` (in this object's local space); the connected anchor is placed
// automatically where the anchor is when the joint is made. Limits are in degrees of the
// connected body's angle relative to this body, from the pose at creation.
class HingeJoint2D : public Joint2D {
public:
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool use);
    float lowerAngle() const { return lower_; }
    float upperAngle() const { return upper_; }
    void setLimits(float lowerDegrees, float upperDegrees);
    // Current angle in degrees relative to the pose at creation.
    float jointAngle() const;

protected:
    b2Joint* createJoint(b2Body* own, b2Body* other) override;

private:
    Vec2 anchor_;
    bool useLimits_ = false;
    float lower_ = 0.0f;
    float upper_ = 0.0f;
};

}  // namespace engine
