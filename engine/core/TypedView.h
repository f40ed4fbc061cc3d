#pragma once
// A read-only view of a list of pointers that are all T, kept untyped (an object's cached
// component lookups).
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class TypedView {
public:
    explicit TypedView(const std::vector<void*>& items) : items_(&items) {}

    class iterator {
    public:
        explicit iterator(std::vector<void*>::const_iterator it) : it_(it) {}
        T* operator*() const { return static_cast<T*>(*it_); }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const iterator&) const = default;

    private:
        std::vector<void*>::const_iterator it_;
    };

    iterator begin() const { return iterator(items_->begin()); }
    iterator end() const { return iterator(items_->end()); }
    std::size_t size() const { return items_->size(); }
    bool empty() const { return items_->empty(); }

private:
    const std::vector<void*>* items_;
};

}  // namespace engine
