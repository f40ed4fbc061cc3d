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

std::vector<DrawStep> drawOrder(const DrawList& list);

}  // namespace engine
