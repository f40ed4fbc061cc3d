#pragma once
// Reusable scratch vectors for walks that may nest (an activation whose calls activate other
// objects): each nesting level leases its own vector, which keeps its capacity for the next
// walk at that level, so a walk allocates nothing once the levels it reaches are warm.
#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

template <class T>
class ScratchStack {
public:
    class Lease {
    public:
        explicit Lease(ScratchStack& stack) : stack_(stack), items_(stack.acquire()) {}
        ~Lease() { --stack_.depth_; }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        std::vector<T>& operator*() const { return items_; }
        std::vector<T>* operator->() const { return &items_; }

    private:
        ScratchStack& stack_;
        std::vector<T>& items_;
    };

    // An empty vector for this nesting level; it is handed back when the lease ends.
    Lease lease() { return Lease(*this); }

private:
    std::vector<T>& acquire() {
        if (depth_ == levels_.size()) levels_.emplace_back();  // a deque keeps outer levels in place
        std::vector<T>& items = levels_[depth_++];
        items.clear();
        return items;
    }

    std::deque<std::vector<T>> levels_;
    std::size_t depth_ = 0;
};

}  // namespace engine
