#include "content/FightScene.h"

#include "content/ArenaScenes.h"
#include "content/EnemyVariants.h"
#include "content/FightStarter.h"
#include "content/FighterTemplate.h"
#include "engine/core/Engine.h"
#include "modes/EnemiesManager.h"

namespace {
constexpr engine::Vec2 kPlayerStart{-9.0f, -7.5f};
constexpr engine::Vec2 kEnemyStarts[] = {{6.0f, -7.5f}, {9.0f, 7.5f}, {2.0f, 7.5f}};

// Found by playing against three normal enemies with 8-way arrow keys: at 30 a player who
// chases and strikes wins about half the fights, one who stands still nearly always loses;
// at 20 the three wear the player down before the second kill.
FighterSettings fightPlayer() {
    FighterSettings settings = playerFighter();
    settings.health = 30;
    return settings;
}

// Three "normal" enemies, steered by the enemy steering.
void addEnemy(engine::Engine& engine, const EnemyVariant& variant, int slot) {
    buildFighter(engine, inEnemySlot(enemyFighter(variant), slot), kEnemyStarts[slot]);
}

void addMatch(engine::Engine& engine) {
    engine::GameObject* match = engine.createObject("GameManager");
    match->addComponent<EnemiesManager>();
    match->addComponent<FightStarter>();
    // CONNECT(SlowMotionScript, CameraScript): the slow-motion controller and the fight
    // camera belong on the scene's camera ("Main Camera").
}
}  // namespace

void buildFightScene(engine::Engine& engine) {
    buildArenaStage(engine, false);
    buildFighter(engine, fightPlayer(), kPlayerStart);
    if (const EnemyVariant* normal = enemyVariant("normal")) {
        for (int slot = 0; slot < 3; ++slot) addEnemy(engine, *normal, slot);
    }
    addMatch(engine);
}
