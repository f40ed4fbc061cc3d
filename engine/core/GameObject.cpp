/*
 * Keeps the scene tree and the state derived from it in step. A parent's children_ list and the
 * child's parent_ change together, while activeInHierarchy_ is a stored result that must be worked
 * out again whenever a parent link or an object's own flag changes. setParent and setActive
 * therefore both end in updateActiveInHierarchy, which carries a change down the subtree and
 * reports it to the engine.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::setTag(std::string_view tag) {
    if (!engine_.tags().contains(tag)) {
        Log::error("Tag: " + std::string(tag) + " is not defined. Add it to the tag list before using it.");
        return false;
    }
    tag_ = std::string(tag);
    return true;
}

bool GameObject::setLayer(int layer) {
    if (layer < 0 || layer >= LayerList::kCount) {
        Log::error("A layer must be in 0..31; '" + name_ + "' keeps layer " + std::to_string(layer_) + ".");
        return false;
    }
    if (layer_ != layer) engine_.noteLayerChange();
    layer_ = layer;
    return true;
}

// Leaves activeInHierarchy_ as it was under the old parent; setParent brings it up to date once
// the new link is in place.
void GameObject::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    transform_.touch();
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    // A cycle would make the upward walks in root() and isChildOf() run forever.
    if (parent && (parent == this || parent->isChildOf(*this))) {
        Log::error("Cannot make '" + name_ + "' a child of its own descendant '" + parent->name_ + "'.");
        return;
    }
    engine_.noteHierarchyChange();
    // Both are read while the old parent is still linked, because the world pose depends on it.
    Pose world = transform_.worldPose();
    float z = transform_.position().z;
    detachFromParent();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    transform_.touch();
    if (keepWorld) {
        transform_.setWorldPose(world.position, world.rotation);
        Vec3 p = transform_.position();
        transform_.setPosition(Vec3(p.x, p.y, z));
        // Local scale is world scale divided by the parent's: world 6 under a parent of 2 stores
        // 3. On an axis where the parent's scale is 0, the world value is stored undivided.
        Vec2 parentScale = parent ? parent->transform_.lossyScale() : Vec2{1.0f, 1.0f};
        transform_.setLocalScale({parentScale.x != 0.0f ? world.scale.x / parentScale.x : world.scale.x,
                                  parentScale.y != 0.0f ? world.scale.y / parentScale.y : world.scale.y});
    }
    updateActiveInHierarchy();
}

void GameObject::setAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto at = std::find(siblings.begin(), siblings.end(), this);
    if (at == siblings.end()) return;
    // Moves this object to the end and keeps the others in order: A B C D with B moved becomes A C
    // D B.
    std::rotate(at, at + 1, siblings.end());
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

GameObject* GameObject::findChild(std::string_view path) const {
    std::string_view head = path;
    std::string_view rest;
    if (auto slash = path.find('/'); slash != std::string_view::npos) {
        head = path.substr(0, slash);
        rest = path.substr(slash + 1);
    }
    for (GameObject* child : children_) {
        // Siblings may share a name: for "a/b", a first "a" without a "b" is passed over and the
        // next "a" is tried.
        if (child->name_ != head) continue;
        if (rest.empty()) return child;
        if (GameObject* found = child->findChild(rest)) return found;
    }
    return nullptr;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    updateActiveInHierarchy();
}

void GameObject::markDontDestroyOnLoad() {
    if (parent_) {
        root()->markDontDestroyOnLoad();
        return;
    }
    dontDestroyOnLoad_ = true;
}

void GameObject::updateActiveInHierarchy() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Descendants depend on this object only through this flag, so an unchanged result ends the
    // walk here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!now) ++deactivationCount_;
    engine_.enableCallbacks(*this, now);
    // The loop walks a copy, so children_ may change during the calls made for a child. One that
    // has moved to another parent is skipped, as setParent has already updated it there.
    auto children = engine_.childScratch_.lease();
    children->assign(children_.begin(), children_.end());
    for (GameObject* child : *children) {
        if (child->parent_ == this) child->updateActiveInHierarchy();
    }
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    if (raw->receivesContacts()) contactReceivers_.push_back(raw);
    components_.push_back(std::move(component));
    // Lookups go stale before the engine is told, so a getComponent made during registration
    // already finds the new component.
    forgetLookups();
    engine_.registerComponent(raw);
}

}  // namespace engine
