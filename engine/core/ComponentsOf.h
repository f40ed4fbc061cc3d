/*
 * Wraps a vector of Component pointers so that range-for yields T pointers, casting as it goes and
 * copying nothing. The vector must outlive the view, and adding or removing members during a loop
 * can invalidate its iterators.
 */
#pragma once
// A read-only view of a component list's members as T (each member is a T).
#include <cstddef>
#include <vector>

namespace engine {

class Component;

template <class T>
class ComponentsOf {
public:
    explicit ComponentsOf(const std::vector<Component*>& items) : items_(&items) {}

    class iterator {
    public:
        explicit iterator(std::vector<Component*>::const_iterator it) : it_(it) {}
        // Unchecked cast: a member that is not a T gives undefined behaviour.
        T* operator*() const { return static_cast<T*>(*it_); }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const iterator&) const = default;

    private:
        std::vector<Component*>::const_iterator it_;
    };

    iterator begin() const { return iterator(items_->begin()); }
    iterator end() const { return iterator(items_->end()); }
    std::size_t size() const { return items_->size(); }
    bool empty() const { return items_->empty(); }

private:
    const std::vector<Component*>* items_;
};

}  // namespace engine
