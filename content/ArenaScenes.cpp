#include "content/ArenaScenes.h"

#include "content/Arena.h"
#include "engine/core/Engine.h"
#include "frame/Vocabulary.h"

namespace {
constexpr engine::Vec2 kPlayerStart{-7.0f, -7.5f};
constexpr engine::Vec2 kOpponentStart{7.0f, 7.5f};
}  // namespace

FighterSpec playerFighter() { return FighterSpec{}; }

FighterSpec opponentFighter(FighterControl control) {
    FighterSpec spec;
    spec.name = control == FighterControl::SecondPlayer ? "Player2" : "Enemy";
    spec.control = control;
    spec.sideName = "Enemy";
    spec.rootTag = std::string(tags::Enemy);
    spec.layer = std::string(control == FighterControl::SecondPlayer ? layers::Player2 : layers::Enemy1);
    spec.colorNormal = engine::Color::rgba8(225, 60, 50);
    spec.facingLeft = true;
    return spec;
}

void buildArenaScene(engine::Engine& engine) {
    buildArena(engine);
    buildFighter(engine, playerFighter(), kPlayerStart);
    buildFighter(engine, opponentFighter(FighterControl::Idle), kOpponentStart);
}

void buildArena2PScene(engine::Engine& engine) {
    buildArena(engine);
    buildFighter(engine, playerFighter(), kPlayerStart);
    buildFighter(engine, opponentFighter(FighterControl::SecondPlayer), kOpponentStart);
}
