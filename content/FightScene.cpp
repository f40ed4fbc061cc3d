#include "content/FightScene.h"

#include <vector>

#include "content/ArenaScenes.h"
#include "content/EnemyVariants.h"
#include "content/FightStarter.h"
#include "content/FighterTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "modes/EnemiesManager.h"
#include "presentation/CameraScript.h"
#include "presentation/SlowMotionScript.h"

namespace {
constexpr engine::Vec2 kPlayerStart{0.0f, -7.5f};
constexpr engine::Vec2 kEnemyStarts[] = {{-12.0f, -7.5f}, {12.0f, -7.5f}, {6.0f, 7.5f}};

// The player starts in the middle of the floor, so the enemies come from both sides and from
// above the line. Found by playing against three normal enemies with 8-way arrow keys: at
// health 25 a player who holds still and lets the limbs strike wins about half the fights,
// one who charges in mostly loses; at 30 holding still nearly always wins, at 20 it wins one
// in four.
FighterSettings fightPlayer() {
    FighterSettings settings = playerFighter();
    settings.health = 25;
    return settings;
}

// Three "normal" enemies, steered by the enemy steering.
std::vector<engine::Ref<engine::GameObject>> addEnemies(engine::Engine& engine) {
    std::vector<engine::Ref<engine::GameObject>> roots;
    const EnemyVariant* normal = enemyVariant("normal");
    if (!normal) return roots;
    for (int slot = 0; slot < 3; ++slot) {
        roots.emplace_back(buildFighter(engine, inEnemySlot(enemyFighter(*normal), slot), kEnemyStarts[slot]));
    }
    return roots;
}

// The fight opens on a wide shot and settles at the arena's full view; hits pull the camera
// in a little. The camera frames the player and the enemies the scene hands it.
void addFightCamera(engine::Engine& engine, std::vector<engine::Ref<engine::GameObject>> enemies) {
    engine::GameObject* main = engine.findWithTag("MainCamera");
    if (!main) return;
    auto* slow = main->addComponent<SlowMotionScript>();
    slow->ortgSizeNormal = 11.0f;
    slow->ortgSizeMin = 9.5f;
    slow->ortgSizeMax = 11.0f;
    slow->lookedPlayer = true;
    slow->smooth = 0.0f;  // one opening step a frame: about 4 s from the wide shot
    main->addComponent<CameraScript>()->rosterEnemies = std::move(enemies);
}

void addMatch(engine::Engine& engine) {
    engine::GameObject* match = engine.createObject("GameManager");
    match->addComponent<EnemiesManager>();
    match->addComponent<FightStarter>();
}
}  // namespace

void buildFightScene(engine::Engine& engine) {
    buildArenaStage(engine, false);
    buildFighter(engine, fightPlayer(), kPlayerStart);
    addFightCamera(engine, addEnemies(engine));
    addMatch(engine);
}
