#pragma once
// The base of every piece of logic on a scene object. The engine calls the virtual hooks
// below in the frame's fixed order; a component overrides the ones it needs.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class Collider2D;
class Joint2D;
struct Collision2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    // False for the engine's own parts (bodies, colliders, sprites...), which never handle
    // contacts: physics calls skip them.
    bool receivesContacts() const { return receivesContacts_; }
    bool awoken() const { return awoken_; }
    // Lower runs first in the per-frame and after-frame passes; equal orders run in creation
    // order. Set by the component's class (see setExecutionOrder).
    int executionOrder() const { return executionOrder_; }
    // Rises with every component the engine lists: creation order.
    std::uint64_t creationSerial() const { return serial_; }

    // Starts a routine owned by this component; refused (logged) on an inactive object.
    RoutineHandle startCoroutine(Routine routine);
    void stopCoroutine(const RoutineHandle& handle);
    void stopAllCoroutines();

    // Shortcuts to the object's lookups.
    template <class T> T* getComponent() const;
    template <class T> T* getComponentInParent() const;

    // Lifecycle hooks, in the order the engine calls them.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Physics calls, delivered after each physics step.
    virtual void onCollisionEnter(const Collision2D&) {}
    virtual void onCollisionStay(const Collision2D&) {}
    virtual void onCollisionExit(const Collision2D&) {}
    virtual void onTriggerEnter(Collider2D&) {}
    virtual void onTriggerStay(Collider2D&) {}
    virtual void onTriggerExit(Collider2D&) {}
    virtual void onJointBreak(Joint2D&) {}

protected:
    // For engine components that handle no collision or trigger calls; call it in the
    // constructor, before the component joins its object.
    void ignoreContacts() { receivesContacts_ = false; }
    // For a class whose per-frame call must come before (negative) or after (positive) the
    // others'; call it in the constructor, before the component joins its object.
    void setExecutionOrder(int order) { executionOrder_ = order; }

private:
    friend class GameObject;
    friend class Engine;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
    bool destroying_ = false;
    bool receivesContacts_ = true;
    int executionOrder_ = 0;
    std::size_t listIndex_ = 0;  // position in the engine's component list
    std::uint64_t serial_ = 0;
};

}  // namespace engine
