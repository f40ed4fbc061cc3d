#pragma once
// A scene object: name, tag, layer, parent and children, transform, activation and
// components. Objects are made and destroyed through the Engine.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypedView.h"

namespace engine {

class GameObject : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    const std::string& tag() const { return tag_; }
    // Refused (returns false and logs) when the tag is not in the engine's tag list.
    bool setTag(std::string_view tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    int layer() const { return layer_; }
    // Refused (returns false and logs) outside 0..31.
    bool setLayer(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Re-parents the object; with keepWorld the world pose stays where it was.
    void setParent(GameObject* parent, bool keepWorld = true);
    // Moves the object after its siblings, so it draws above them.
    void setAsLastSibling();
    GameObject* root();
    bool isChildOf(const GameObject& ancestor) const;
    // A child by name; "a/b" walks down several levels.
    GameObject* findChild(std::string_view path) const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    // Counts how many times the object has left the active hierarchy; routines compare it.
    std::uint32_t deactivationCount() const { return deactivationCount_; }

    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    // Marks the object's root to survive scene loads.
    void markDontDestroyOnLoad();
    bool destroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attach(std::move(component));
        return raw;
    }

    // The first component that is a T. Lookups are kept per type until the object's
    // components change, so one made every frame casts nothing.
    template <class T>
    T* getComponent() const {
        const std::vector<void*>& found = lookup<T>();
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }

    // The components that are a T, in component order, without copying them out. The view
    // holds until the object's components change.
    template <class T>
    TypedView<T> componentsOfType() const {
        return TypedView<T>(lookup<T>());
    }

    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->destroying_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }

    // This object first, then upwards through its parents.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (!includeInactive && !o->activeInHierarchy_) continue;
            if (auto* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }

    // This object first, then its descendants depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (GameObject* child : children_) {
            if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The components here that hear collision and trigger calls, in component order; physics
    // walks these per contact instead of every component.
    const std::vector<Component*>& contactReceivers() const { return contactReceivers_; }

private:
    friend class Engine;

    // One type's lookup: the matching components as that type, rebuilt when stale.
    struct TypeLookup {
        const void* type;
        bool fresh = false;
        std::vector<void*> found;
    };
    template <class T>
    static constexpr char kLookupKey = 0;  // its address names T

    template <class T>
    const std::vector<void*>& lookup() const {
        const void* key = &kLookupKey<T>;
        TypeLookup* entry = nullptr;
        for (const auto& l : lookups_) {
            if (l->type == key) {
                entry = l.get();
                break;
            }
        }
        if (!entry) {
            lookups_.push_back(std::make_unique<TypeLookup>(TypeLookup{key, false, {}}));
            entry = lookups_.back().get();
        }
        if (!entry->fresh) {
            entry->found.clear();
            for (const auto& c : components_) {
                if (c->destroying_) continue;
                if (auto* t = dynamic_cast<T*>(c.get())) entry->found.push_back(t);
            }
            entry->fresh = true;
        }
        return entry->found;
    }
    // Called whenever a component joins, starts being destroyed or leaves.
    void forgetLookups() {
        for (const auto& l : lookups_) l->fresh = false;
    }

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (c->destroying_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (GameObject* child : children_) child->collectInChildren(out, includeInactive);
    }

    void attach(std::unique_ptr<Component> component);
    void updateActiveInHierarchy();
    void detachFromParent();

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    Transform transform_;
    GameObject* parent_ = nullptr;
    // Read per contact: kept next to each other.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    bool destroyPending_ = false;
    std::vector<Component*> contactReceivers_;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // Boxed so that a lookup made while another one's list is walked moves nothing.
    mutable std::vector<std::unique_ptr<TypeLookup>> lookups_;
    std::uint32_t deactivationCount_ = 0;
    std::size_t listIndex_ = 0;  // position in the engine's object list
};

template <class T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}
template <class T>
T* Component::getComponentInParent() const {
    return gameObject_->getComponentInParent<T>();
}

}  // namespace engine
