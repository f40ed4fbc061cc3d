#include "content/SandboxScenes.h"

#include "content/ArenaScenes.h"
#include "content/DevReviveKey.h"
#include "content/EnemyVariants.h"
#include "content/FighterTemplate.h"
#include "content/WeaponTemplates.h"
#include "engine/core/Engine.h"
#include "frame/Vocabulary.h"
#include "presentation/CameraScript.h"

namespace {
// The player in blue, enemies in red; both flash white, then pale red, when hit.
FighterSettings sandboxPlayer() {
    FighterSettings settings = playerFighter();
    settings.health = 20;
    return settings;
}

void addReviveKey(engine::Engine& engine) { engine.createObject("DevKeys")->addComponent<DevReviveKey>(); }

// The player starts in the middle of a row of weapons, in their list order from the left, with
// room to stand between the fifth and the sixth; the dummy waits past the right end.
constexpr ArenaSize kArmoryArena{36.0f, 10.0f};
constexpr engine::Vec2 kArmoryPlayer{0.0f, -7.5f};
constexpr engine::Vec2 kArmoryDummy{30.0f, -7.5f};
// The whole row fits the view of a phone's wide screen with the player in the middle.
constexpr float kArmoryWeaponSpacing = 4.2f;
constexpr float kArmoryGapAtPlayer = 5.0f;  // from the player to the nearest weapon on either side
constexpr int kArmoryWeaponsOnTheLeft = 5;
constexpr float kArmoryDropY = -9.0f;  // just above the floor, so each weapon settles where it lies

// The turn that lays a weapon flat on the floor: the baton's shaft runs along its y.
float lyingAngle(std::string_view weapon) { return weapon == "Baton" ? -90.0f : 0.0f; }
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

void buildArmoryScene(engine::Engine& engine) {
    buildArenaStage(engine, false, kArmoryArena);
    addReviveKey(engine);
    buildFighter(engine, sandboxPlayer(), kArmoryPlayer);
    FighterSettings dummy = inEnemySlot(opponentFighter(FighterControl::Idle), 0);
    dummy.health = 100;
    buildFighter(engine, dummy, kArmoryDummy);
    // The camera follows the player alone (the dummy stands at the far end of the row), with
    // no slow motion: the Armory has no match to start.
    if (engine::GameObject* camera = engine.findWithTag("MainCamera")) camera->addComponent<CameraScript>();
    const std::vector<std::string_view>& weapons = weaponTemplateNames();
    for (int i = 0; i < static_cast<int>(weapons.size()); ++i) {
        // Places out from the player: 0 next to it, 1 beyond that, and so on, on either side.
        bool left = i < kArmoryWeaponsOnTheLeft;
        int place = left ? kArmoryWeaponsOnTheLeft - 1 - i : i - kArmoryWeaponsOnTheLeft;
        float offset = kArmoryGapAtPlayer + static_cast<float>(place) * kArmoryWeaponSpacing;
        float x = kArmoryPlayer.x + (left ? -offset : offset);
        makeWeapon(engine, weapons[i], {x, kArmoryDropY}, lyingAngle(weapons[i]));
    }
}
