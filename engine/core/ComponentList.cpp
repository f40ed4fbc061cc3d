/*
 * Finds members by binary search and shifts the walk's cursor when the list changes under it. A
 * member's order and serial must not change while it is listed, or the search can miss it.
 */
#include "engine/core/ComponentList.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

bool ComponentList::before(const Component* a, const Component* b) const {
    if (order_ == Order::Execution && a->executionOrder() != b->executionOrder()) {
        return a->executionOrder() < b->executionOrder();
    }
    // Serials differ, so no two components tie and the search lands on the exact one.
    return a->creationSerial() < b->creationSerial();
}

std::vector<Component*>::const_iterator ComponentList::position(const Component* c) const {
    return std::lower_bound(items_.begin(), items_.end(), c,
                            [this](const Component* a, const Component* b) { return before(a, b); });
}

bool ComponentList::contains(const Component* c) const {
    auto it = position(c);
    return it != items_.end() && *it == c;
}

bool ComponentList::insert(Component* c) {
    auto it = position(c);
    if (it != items_.end() && *it == c) return false;
    std::ptrdiff_t at = it - items_.begin();
    items_.insert(it, c);
    // Keeps the cursor on the same member: while index 2 is visited, an insert at 1 moves that
    // member to 3.
    if (cursor_ != kIdle && at <= cursor_) ++cursor_;
    return true;
}

bool ComponentList::erase(Component* c) {
    auto it = position(c);
    if (it == items_.end() || *it != c) return false;
    std::ptrdiff_t at = it - items_.begin();
    items_.erase(it);
    // Removing the visited member at 2 sets the cursor to 1, and forEach's increment then reaches
    // the member that slid into 2.
    if (cursor_ != kIdle && at <= cursor_) --cursor_;
    return true;
}

}  // namespace engine
