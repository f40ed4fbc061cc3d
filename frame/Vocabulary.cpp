#include "frame/Vocabulary.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

std::string sceneNames::level(std::string_view modeKey, int levelNumber) {
    return std::string(modeKey) + "_" + std::to_string(levelNumber);
}

namespace {
// A held axe's blade hurts every body part it touches, so its layer passes through the
// bodies of its own side; like a held weapon it also passes through the arena's limits.
void setBladeLayerCollisions(engine::Engine& engine) {
    engine::LayerList& list = engine.layers();
    engine::PhysicsWorld& physics = engine::PhysicsWorld::of(engine);
    auto ignore = [&](std::string_view a, std::string_view b) {
        physics.ignoreLayerCollision(list.nameToLayer(a), list.nameToLayer(b), true);
    };
    ignore(layers::SAWofPLAYER, layers::Player1);
    ignore(layers::SAWofPLAYER, layers::LIMIT);
    for (std::string_view body : {layers::Player2, layers::Enemy1, layers::Enemy2, layers::Enemy3, layers::Enemy4}) {
        ignore(layers::AXEofE, body);
    }
    ignore(layers::AXEofE, layers::LIMIT);
}
}  // namespace

void registerVocabulary(engine::Engine& engine) {
    for (std::string_view tag : tags::all) engine.tags().add(tag);
    for (const auto& layer : layers::all) engine.layers().define(layer.index, layer.name);
    setBladeLayerCollisions(engine);
}
