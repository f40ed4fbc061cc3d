#include "frame/Vocabulary.h"

#include "engine/core/Engine.h"

std::string sceneNames::level(std::string_view modeKey, int levelNumber) {
    return std::string(modeKey) + "_" + std::to_string(levelNumber);
}

void registerVocabulary(engine::Engine& engine) {
    for (std::string_view tag : tags::all) engine.tags().add(tag);
    for (const auto& layer : layers::all) engine.layers().define(layer.index, layer.name);
}
