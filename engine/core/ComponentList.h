#pragma once
// Components kept sorted, by creation or by execution order (lower first, then creation),
// that may gain and lose members while being walked: a member added ahead of the walk is
// reached in the same walk, one added behind it waits for the next, a removed one is not
// reached. The engine keeps its per-frame lists in these so no frame scans every component.
#include <cstddef>
#include <vector>

namespace engine {

class Component;

class ComponentList {
public:
    enum class Order { Creation, Execution };
    explicit ComponentList(Order order) : order_(order) {}

    // Both return false when nothing changed (already in, or not in).
    bool insert(Component* c);
    bool erase(Component* c);
    bool contains(const Component* c) const;

    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    const std::vector<Component*>& items() const { return items_; }

    // Calls fn(Component&) on each member in order; fn may add or remove members.
    template <class Fn>
    void forEach(Fn&& fn) {
        for (cursor_ = 0; cursor_ < static_cast<std::ptrdiff_t>(items_.size()); ++cursor_) {
            fn(*items_[static_cast<std::size_t>(cursor_)]);
        }
        cursor_ = kIdle;
    }

private:
    static constexpr std::ptrdiff_t kIdle = -1;
    bool before(const Component* a, const Component* b) const;
    std::vector<Component*>::const_iterator position(const Component* c) const;

    Order order_;
    std::vector<Component*> items_;
    std::ptrdiff_t cursor_ = kIdle;  // index being visited by forEach
};

}  // namespace engine
