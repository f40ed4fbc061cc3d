#pragma once
// The rows of the output that opaque shapes spanning its whole width cover, as disjoint
// ranges. Walking a frame from the top item down, an item whose rows are all covered already
// is hidden and need not be painted.
#include <vector>

namespace engine {

class RowCover {
public:
    void clear() { ranges_.clear(); }
    // Rows first to last - 1 are covered from now on.
    void add(int first, int last);
    // Whether every row from first to last - 1 is covered (true for an empty range).
    bool covers(int first, int last) const;

private:
    struct Range {
        int first;
        int last;
    };
    std::vector<Range> ranges_;  // sorted, apart from each other
};

}  // namespace engine
