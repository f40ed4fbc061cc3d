#include "content/SandboxScenes.h"

#include "content/ArenaScenes.h"
#include "content/DevReviveKey.h"
#include "content/EnemyVariants.h"
#include "content/FighterTemplate.h"
#include "engine/core/Engine.h"
#include "frame/Vocabulary.h"

namespace {
// The player in blue, enemies in red; both flash white, then pale red, when hit.
FighterSettings sandboxPlayer() {
    FighterSettings settings = playerFighter();
    settings.health = 20;
    return settings;
}

void addReviveKey(engine::Engine& engine) { engine.createObject("DevKeys")->addComponent<DevReviveKey>(); }
}  // namespace

void buildSandboxScene(engine::Engine& engine) {
    buildArenaStage(engine, true);
    addReviveKey(engine);
    buildFighter(engine, sandboxPlayer(), {-5.0f, -7.5f});
    buildFighter(engine, inEnemySlot(opponentFighter(FighterControl::SecondPlayer), 0), {5.0f, -7.5f});
}

void buildSandbox3Scene(engine::Engine& engine) {
    buildArenaStage(engine, false);
    addReviveKey(engine);
    buildFighter(engine, sandboxPlayer(), {-9.0f, -7.5f});
    const engine::Vec2 spots[] = {{0.0f, -7.5f}, {7.0f, -7.5f}, {4.0f, 6.0f}};
    const char* variants[] = {"weak", "normal", "strong"};
    for (int i = 0; i < 3; ++i) {
        buildFighter(engine, inEnemySlot(enemyFighter(*enemyVariant(variants[i])), i), spots[i]);
    }
}
