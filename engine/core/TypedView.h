#pragma once
// A read-only view of a list of pointers whose targets are all T, kept as `Item` (untyped for
// an object's cached component lookups, Component* for the engine's component lists).
#include <cstddef>
#include <vector>

namespace engine {

template <class T, class Item = void*>
class TypedView {
public:
    explicit TypedView(const std::vector<Item>& items) : items_(&items) {}

    class iterator {
    public:
        explicit iterator(typename std::vector<Item>::const_iterator it) : it_(it) {}
        T* operator*() const { return static_cast<T*>(*it_); }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const iterator&) const = default;

    private:
        typename std::vector<Item>::const_iterator it_;
    };

    iterator begin() const { return iterator(items_->begin()); }
    iterator end() const { return iterator(items_->end()); }
    std::size_t size() const { return items_->size(); }
    bool empty() const { return items_->empty(); }

private:
    const std::vector<Item>* items_;
};

}  // namespace engine
