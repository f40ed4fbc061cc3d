#pragma once
// A fight level as its file describes it: content/levels/<scene name>.json. The file holds
// the arena, the player's spawn and health, the enemies with their variants and spawns, the
// camera's values, whether the level is the last of its mode, the weapons lying in the arena,
// the weapon each enemy holds from the start, the third mission, and the waves that follow
// the placed enemies, and the hazards (spike strips). Every key is required but "weapons", an
// enemy's "weapon", "missions" (without it the third mission is the health mission at its
// default share), "waves" and "hazards"; any other key is refused. content/levels/README.md
// shows the format.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/Arena.h"
#include "content/LevelMissions.h"
#include "content/LevelSpikes.h"
#include "engine/core/Math.h"

struct LevelEnemy {
    std::string variant;  // an EnemyVariants name
    engine::Vec2 position;
    std::string weapon;  // the weapon template it holds from the start; empty for none
};

// A weapon lying free in the arena at the start.
struct LevelWeapon {
    std::string templateName;  // a weapon template name
    engine::Vec2 position;
    float angle = 0.0f;  // degrees
};

// SlowMotionScript's scene values.
struct LevelCamera {
    float ortgSizeNormal = 11.0f;
    float ortgSizeMin = 9.5f;
    float ortgSizeMax = 11.0f;
    float timeScale = 1.0f;
    float smooth = 0.0f;
    float speedZoomOut = 0.0f;
    bool lookedPlayer = true;
    bool stopcam = false;
};

// The enemies that enter one at a time once the placed ones are gone: each drawn from
// `variants`; the level is won when `count` of them are beaten. They enter at the spawn
// farthest from the player: one of `spawns`, or of the placed enemies' spawns without any.
struct LevelWaves {
    std::vector<std::string> variants;  // EnemyVariants names
    int count = 0;                      // 0: the level has no waves
    std::vector<engine::Vec2> spawns;   // hips, as the enemies' positions
};

struct LevelFile {
    ArenaSize arena;
    engine::Vec2 playerPosition;
    int playerHealth = 10;
    std::vector<LevelEnemy> enemies;
    LevelCamera camera;
    bool endMode = false;
    std::vector<LevelWeapon> weapons;
    LevelMissions missions;
    LevelWaves waves;
    std::vector<LevelSpikes> spikes;
};

// Limits a level keeps so that every fighter fits in the arena and none starts inside another.
inline constexpr int kMaxLevelEnemies = 8;
inline constexpr float kSpawnMargin = 2.5f;     // from every wall, floor and ceiling
inline constexpr float kSpawnSpacing = 3.0f;    // between any two fighters' spawns
inline constexpr int kMaxLevelWeapons = 16;
inline constexpr float kWeaponMargin = 1.5f;    // a lying weapon's grip from every wall, floor and ceiling
inline constexpr float kWeaponSpacing = 2.0f;   // a lying weapon's grip from every fighter's spawn
// The third mission's thresholds: a share of health to exceed (100 could never be), and seconds.
inline constexpr double kMaxHealthLeft = 99.0;
inline constexpr double kMinMissionSeconds = 1.0;
inline constexpr double kMaxMissionSeconds = 600.0;
inline constexpr int kMaxWaveEnemies = 50;
inline constexpr int kMaxWaveVariants = 8;  // a variant named twice comes twice as often
inline constexpr int kMaxWaveSpawns = 8;

// Reads a level from its text; `file` names it in the fault line kept in `error`.
std::optional<LevelFile> parseLevelFile(std::string_view file, std::string_view text, std::string& error);
// The resource name of a scene's level file: "levels/" + the scene name.
std::string levelResourceName(std::string_view sceneName);
// Loads and reads the level file of the scene; a missing file is a fault too.
std::optional<LevelFile> loadLevelFile(std::string_view sceneName, std::string& error);
