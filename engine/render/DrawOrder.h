#pragma once
// The order a draw list is painted in, back to front. World items come first and screen
// items after them (screen space is an overlay). Within a space: sorting order ascending;
// at equal order shapes before texts (labels sit on their panels); shapes with larger z
// further back; remaining ties in insertion order.
#include <cstddef>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

struct DrawStep {
    enum class Kind { Shape, Text };
    Kind kind = Kind::Shape;
    std::size_t index = 0;  // into DrawList::shapes() or DrawList::texts()
    bool operator==(const DrawStep&) const = default;
};

// Sorts draw lists, keeping its buffers from frame to frame so a steady frame allocates
// nothing.
class DrawOrder {
public:
    // The steps of `list` in painting order; valid until the next call.
    const std::vector<DrawStep>& sort(const DrawList& list);

private:
    struct Entry {
        int space;
        int order;
        int kind;
        float negZ;
        std::size_t seq;
        DrawStep step;
    };
    std::vector<Entry> entries_;
    std::vector<DrawStep> steps_;
};

}  // namespace engine
