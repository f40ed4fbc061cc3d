// libFuzzer entry for a level file (content/levels/<scene>.json): any bytes must give either a
// level whose every value keeps the documented limits or one fault line naming the file.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/EnemyVariants.h"
#include "content/LevelFile.h"
#include "content/LevelHazards.h"
#include "content/WeaponTemplates.h"
#include "fuzz/FuzzCheck.h"

namespace {
using fuzz::require;

// Compares the whole name against each known variant, so a partial name or an empty variant list
// gives false. Both the placed enemies and the wave variants go through it.
bool isVariant(const std::string& name) {
    for (const EnemyVariant& v : enemyVariants()) {
        if (v.name == name) return true;
    }
    return false;
}

// The arena is centred on the origin, so one absolute value covers both sides. With a halfWidth of
// 8 and a margin of 1, x may run from -7 to 7, ends included.
bool inside(engine::Vec2 at, const ArenaSize& arena, float margin) {
    return std::isfinite(at.x) && std::isfinite(at.y) && std::fabs(at.x) <= arena.halfWidth - margin &&
           std::fabs(at.y) <= arena.halfHeight - margin;
}

// Aborts through require at the first broken limit. The arena's own size is checked first because
// the positions and spike corners below are measured against it.
void checkLevel(const LevelFile& level) {
    const ArenaSize& arena = level.arena;
    require(arena.halfWidth >= 8.0f && arena.halfWidth <= 40.0f);
    require(arena.halfHeight >= 6.0f && arena.halfHeight <= 25.0f);
    require(level.playerHealth >= 1 && level.playerHealth <= 1000);
    require(inside(level.playerPosition, arena, kSpawnMargin));
    require(!level.enemies.empty() && level.enemies.size() <= static_cast<std::size_t>(kMaxLevelEnemies));
    for (const LevelEnemy& enemy : level.enemies) {
        require(isVariant(enemy.variant));
        // An empty weapon name is accepted here; any other must name a known template. Placed
        // weapons further down have no such exception.
        require(enemy.weapon.empty() || isWeaponTemplate(enemy.weapon));
        require(inside(enemy.position, arena, kSpawnMargin));
        // Spacing is measured from each enemy to the player only; two enemies may stand on the
        // same spot.
        require((enemy.position - level.playerPosition).length() >= kSpawnSpacing);
    }
    require(level.weapons.size() <= static_cast<std::size_t>(kMaxLevelWeapons));
    for (const LevelWeapon& weapon : level.weapons) {
        require(isWeaponTemplate(weapon.templateName));
        require(inside(weapon.position, arena, kWeaponMargin));
        require(std::isfinite(weapon.angle) && std::fabs(weapon.angle) <= 360.0f);
    }
    const LevelCamera& c = level.camera;
    // The chain orders the three sizes, so bounding the smallest and the largest on the next line
    // also keeps the normal size within 4 to 30. A NaN fails because its comparisons are false.
    require(c.ortgSizeMin <= c.ortgSizeNormal && c.ortgSizeNormal <= c.ortgSizeMax);
    require(c.ortgSizeMin >= 4.0f && c.ortgSizeMax <= 30.0f);
    require(c.timeScale >= 0.1f && c.timeScale <= 2.0f);
    require(c.smooth >= 0.0f && c.smooth <= 1.0f && c.speedZoomOut >= 0.0f && c.speedZoomOut <= 20.0f);
    const LevelWaves& waves = level.waves;
    require(waves.count >= 0 && waves.count <= kMaxWaveEnemies);
    // Count and variant list must be empty together: a count of 5 with no variants aborts, and so
    // does a count of 0 with one variant listed.
    require((waves.count == 0) == waves.variants.empty());
    require(waves.variants.size() <= static_cast<std::size_t>(kMaxWaveVariants));
    for (const std::string& name : waves.variants) require(isVariant(name));
    require(waves.spawns.size() <= static_cast<std::size_t>(kMaxWaveSpawns));
    for (engine::Vec2 at : waves.spawns) require(inside(at, arena, kSpawnMargin));
    require(level.spikes.size() <= static_cast<std::size_t>(kMaxLevelHazards));
    for (const LevelSpikes& spikes : level.spikes) {
        require(spikes.size.x >= kMinSpikesWidth && spikes.size.x <= kMaxSpikesWidth);
        require(spikes.size.y >= kMinSpikesHeight && spikes.size.y <= kMaxSpikesHeight);
        for (engine::Vec2 corner : spikesCorners(spikes)) {
            // The corners are checked against the arena with the float rounding of the turn.
            require(std::isfinite(corner.x) && std::isfinite(corner.y));
            // With a halfWidth of 20, a corner at 20.0005 passes and one at 20.002 aborts.
            require(std::fabs(corner.x) <= arena.halfWidth + 1e-3f && std::fabs(corner.y) <= arena.halfHeight + 1e-3f);
        }
        // The same slack applies to the gap between the spikes and the player's start, which is
        // also computed in floats.
        require(distanceToSpikes(spikes, level.playerPosition) >= kHazardSpacing - 1e-3f);
    }
    const LevelMissions& m = level.missions;
    require(m.rate_health_left >= 0.0f && m.rate_health_left <= kMaxHealthLeft);
    require(m.completeInSeconds >= kMinMissionSeconds && m.completeInSeconds <= kMaxMissionSeconds);
}
}  // namespace

// libFuzzer calls this once before the first input, so the echo setting holds for the whole run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::fuzzParser(
        data, size, [](const std::string& source, std::string_view text, std::string& error) {
            // The result is tested as a bool and then dereferenced by fuzzParser, so checkLevel
            // runs only on a level the parser accepted.
            return parseLevelFile(source, text, error);
        },
        [](const auto& parsed) { checkLevel(parsed); });
}
