/*
 * Keeps covered rows as sorted ranges that neither overlap nor touch, so a non-empty span is
 * covered exactly when a single range holds it.
 */
#include "engine/render/RowCover.h"

#include <algorithm>

namespace engine {

void RowCover::add(int first, int last) {
    if (first >= last) return;
    // Merge every range that touches or overlaps the new one into it.
    auto begin = std::find_if(ranges_.begin(), ranges_.end(), [&](const Range& r) { return r.last >= first; });
    // With 0-10 and 20-30 stored, adding 10-20 takes in both and leaves 0-30.
    auto end = begin;
    while (end != ranges_.end() && end->first <= last) {
        first = std::min(first, end->first);
        last = std::max(last, end->last);
        ++end;
    }
    auto at = ranges_.erase(begin, end);
    ranges_.insert(at, {first, last});
}

bool RowCover::covers(int first, int last) const {
    if (first >= last) return true;
    for (const Range& r : ranges_) {
        if (r.first <= first) {
            if (r.last >= last) return true;
        } else {
            // Later ranges start further down still.
            break;
        }
    }
    return false;
}

}  // namespace engine
