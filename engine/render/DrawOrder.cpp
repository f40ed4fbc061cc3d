/*
 * Flattens shapes and texts into one array of sort keys, sorts it and copies out the steps. Steps
 * hold indices into the list, so they match it only while its items stay unchanged.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {
int spaceRank(DrawSpace space) { return space == DrawSpace::World ? 0 : 1; }
}  // namespace

const std::vector<DrawStep>& DrawOrder::sort(const DrawList& list) {
    const auto& shapes = list.shapes();
    const auto& texts = list.texts();
    entries_.clear();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // Negating z puts larger z first in an ascending sort: z 5 becomes -5, ahead of -1 for z
        // 1.
        entries_.push_back({spaceRank(shapes[i].space), shapes[i].sortingOrder, 0, -shapes[i].z, entries_.size(), {DrawStep::Kind::Shape, i}});
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        entries_.push_back({spaceRank(texts[i].space), texts[i].sortingOrder, 1, 0.0f, entries_.size(), {DrawStep::Kind::Text, i}});
    }
    // Ties broken by insertion order make the sort stable without stable_sort's scratch buffer.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        // seq is unique, so no two entries compare equal and the result is fully determined.
        return std::tie(a.space, a.order, a.kind, a.negZ, a.seq) < std::tie(b.space, b.order, b.kind, b.negZ, b.seq);
    });
    steps_.clear();
    for (const Entry& e : entries_) steps_.push_back(e.step);
    return steps_;
}

}  // namespace engine
