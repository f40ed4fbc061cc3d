#include "content/TwoPlayerScenes.h"

#include "content/ArenaScenes.h"
#include "content/FightStage.h"
#include "content/MatchScreens.h"
#include "engine/core/Engine.h"
#include "presentation/CameraScript.h"

namespace {
constexpr engine::Vec2 kFirstStart{-9.0f, -7.5f};
constexpr engine::Vec2 kSecondStart{9.0f, 7.5f};
// Both fighters take the same damage before they fall apart; more than a single enemy's 10
// so a match lasts a few exchanges.
constexpr int kHealth = 20;

// The whole arena stays in view: two players watch one screen.
LevelCamera twoPlayerCamera() {
    LevelCamera camera;
    camera.ortgSizeNormal = 11.0f;
    camera.ortgSizeMin = 10.0f;
    camera.ortgSizeMax = 11.0f;
    camera.lookedPlayer = true;
    return camera;
}

void build(engine::Engine& engine, bool boxer) {
    addGameManager(engine);
    buildFightArena(engine);
    FighterSettings first = playerFighter();
    first.health = kHealth;
    buildFighter(engine, first, kFirstStart);
    FighterSettings second = opponentFighter(FighterControl::SecondPlayer);
    second.health = kHealth;
    engine::GameObject* rival = buildFighter(engine, second, kSecondStart);
    CameraScript* camera = addFightCamera(engine, twoPlayerCamera(), {engine::Ref<engine::GameObject>(rival)});
    if (camera) camera->modeBoxer = boxer;
    MatchScreenSetup setup;
    setup.twoPlayer = true;
    setup.boxer = boxer;
    buildMatchScreens(engine, setup);
}
}  // namespace

void buildTwoPlayerScene(engine::Engine& engine) { build(engine, false); }
void buildTwoPlayerBoxerScene(engine::Engine& engine) { build(engine, true); }
