#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

struct Key {
    int space;
    int order;
    int kind;
    float negZ;
    auto tie() const { return std::tie(space, order, kind, negZ); }
};

int spaceRank(DrawSpace space) { return space == DrawSpace::World ? 0 : 1; }

}  // namespace

std::vector<DrawStep> drawOrder(const DrawList& list) {
    const auto& shapes = list.shapes();
    const auto& texts = list.texts();
    std::vector<DrawStep> steps;
    std::vector<Key> keys;
    steps.reserve(shapes.size() + texts.size());
    keys.reserve(shapes.size() + texts.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        steps.push_back({DrawStep::Kind::Shape, i});
        keys.push_back({spaceRank(shapes[i].space), shapes[i].sortingOrder, 0, -shapes[i].z});
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        steps.push_back({DrawStep::Kind::Text, i});
        keys.push_back({spaceRank(texts[i].space), texts[i].sortingOrder, 1, 0.0f});
    }
    // Sort positions, not steps, so the keys stay paired; stable keeps insertion order.
    std::vector<std::size_t> positions(steps.size());
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = i;
    std::stable_sort(positions.begin(), positions.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a].tie() < keys[b].tie(); });
    std::vector<DrawStep> out;
    out.reserve(steps.size());
    for (std::size_t p : positions) out.push_back(steps[p]);
    return out;
}

}  // namespace engine
