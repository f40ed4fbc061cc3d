/*
 * Turns the JSON text of a level into a LevelFile, or into a fault line about the field that broke
 * a rule. loadLevelFile finds and loads the text, and parseLevelFile runs the block readers in a
 * chain that stops at the first one to return false. The readers share one JsonFields, which holds
 * the fault, and fill one LevelFile as they go. Their order matters: the arena comes first because
 * positions are measured against it, and the spawns come before the weapons and hazards that must
 * keep clear of them.
 */
#include "content/LevelFile.h"

#include <cmath>

#include "content/EnemyVariants.h"
#include "content/JsonFields.h"
#include "content/LevelHazards.h"
#include "content/WeaponTemplates.h"
#include "engine/platform/Resources.h"

using nlohmann::json;

namespace {
// The names a fault line offers in place of an unknown one: "a", "b", "c".
template <class Names>
std::string quotedList(const Names& names) {
    std::string out;
    // The first name brings only its opening quote and later ones a comma as well, so a and b give
    // "a", "b"; an empty list gives an empty text.
    for (const auto& name : names) out += (out.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    return out;
}

bool readArena(JsonFields& f, const json& root, ArenaSize& arena) {
    const json* value = root.contains("arena") ? &root["arena"] : nullptr;
    if (!value) return f.fail("arena", "is missing");
    if (!f.object(*value, "arena", {"halfWidth", "halfHeight", "look"})) return false;
    // The lower limits leave room for the margins: the smallest arena, 8 by 6, still lets a spawn
    // lie up to 5.5 sideways and 3.5 up or down with a margin of 2.5.
    auto halfWidth = f.number(*value, "arena", "halfWidth", 8.0, 40.0);
    auto halfHeight = f.number(*value, "arena", "halfHeight", 6.0, 25.0);
    if (!halfWidth || !halfHeight) return false;
    arena.halfWidth = static_cast<float>(*halfWidth);
    arena.halfHeight = static_cast<float>(*halfHeight);
    // Without a look the arena keeps the one ArenaSize starts with.
    if (!value->contains("look")) return true;
    auto look = f.text(*value, "arena", "look");
    if (!look) return false;
    if (*look == "split") {
        arena.look = ArenaLook::Split;
    } else if (*look == "dojo") {
        arena.look = ArenaLook::Dojo;
    } else if (*look == "foundry") {
        arena.look = ArenaLook::Foundry;
    } else {
        // The known looks are written out by hand here, so a new branch above needs its name added
        // to this text too.
        return f.fail(JsonFields::path("arena", "look"), "is not an arena look: " + JsonFields::quote(*look) +
                                                             " (known: \"split\", \"dojo\", \"foundry\")");
    }
    return true;
}

// A position keeps `margin` from the arena's bounds.
bool readPosition(JsonFields& f, const json& parent, std::string_view field, const ArenaSize& arena, float margin,
                  engine::Vec2& out) {
    auto at = f.point(parent, field, "position");
    if (!at) return false;
    // The arena is centred on the origin, so one limit serves both sides: a half width of 20 with
    // a margin of 2.5 allows x from -17.5 to 17.5, the limits included.
    float maxX = arena.halfWidth - margin;
    float maxY = arena.halfHeight - margin;
    if (std::fabs(at->x) > maxX || std::fabs(at->y) > maxY) {
        return f.fail(
            JsonFields::path(field, "position"),
            "must lie inside the arena: |x| up to " + JsonFields::show(maxX) + ", |y| up to " + JsonFields::show(maxY));
    }
    // Written only once the position has passed, so a refused one leaves the caller's value as it
    // was.
    out = *at;
    return true;
}

// The player, the placed enemies and the wave spawns all go through here and so keep the same
// margin.
bool readSpawn(JsonFields& f, const json& parent, std::string_view field, const ArenaSize& arena, engine::Vec2& out) {
    return readPosition(f, parent, field, arena, kSpawnMargin, out);
}

// A weapon template name at `key` of `parent`.
std::optional<std::string> readWeaponName(JsonFields& f, const json& parent, std::string_view field,
                                          std::string_view key) {
    auto name = f.text(parent, field, key);
    if (!name) return std::nullopt;
    // An unknown name is refused while the file is read, so a level that parses holds only
    // template names for its weapons.
    if (!isWeaponTemplate(*name)) {
        f.fail(JsonFields::path(field, key), "is not a weapon template: " + JsonFields::quote(*name) +
                                                 " (known: " + quotedList(weaponTemplateNames()) + ")");
        return std::nullopt;
    }
    return name;
}

// Needs level.arena filled already, since the spawn is checked against it.
bool readPlayer(JsonFields& f, const json& root, LevelFile& level) {
    if (!root.contains("player")) return f.fail("player", "is missing");
    const json& player = root["player"];
    if (!f.object(player, "player", {"position", "health"})) return false;
    if (!readSpawn(f, player, "player", level.arena, level.playerPosition)) return false;
    auto health = f.integer(player, "player", "health", 1, 1000);
    if (!health) return false;
    level.playerHealth = *health;
    return true;
}

// The enemy variant at `field`; a fault naming the known ones for any other name. The list
// is searched here rather than through enemyVariant(), which logs a line of its own.
bool checkVariant(JsonFields& f, std::string_view field, const std::string& name) {
    // The names are gathered during the search; the list is complete only when no variant matched,
    // which is the one case that uses it.
    std::vector<std::string> known;
    for (const EnemyVariant& v : enemyVariants()) {
        if (v.name == name) return true;
        known.push_back(v.name);
    }
    return f.fail(field,
                  "is not an enemy variant: " + JsonFields::quote(name) + " (known: " + quotedList(known) + ")");
}

bool readEnemies(JsonFields& f, const json& root, LevelFile& level) {
    // At least one enemy is required. Waves without spawns of their own enter where the placed
    // enemies started, so this also guarantees them a place.
    const json* enemies = f.array(root, "", "enemies", 1, kMaxLevelEnemies);
    if (!enemies) return false;
    for (std::size_t i = 0; i < enemies->size(); ++i) {
        std::string field = JsonFields::path("enemies", i);
        const json& entry = (*enemies)[i];
        if (!f.object(entry, field, {"variant", "position", "weapon"})) return false;
        LevelEnemy enemy;
        auto variant = f.text(entry, field, "variant");
        if (!variant || !checkVariant(f, JsonFields::path(field, "variant"), *variant)) return false;
        enemy.variant = *variant;
        if (!readSpawn(f, entry, field, level.arena, enemy.position)) return false;
        // Without the key the weapon stays empty, which addEnemies takes as empty hands.
        if (entry.contains("weapon")) {
            auto weapon = readWeaponName(f, entry, field, "weapon");
            if (!weapon) return false;
            enemy.weapon = *weapon;
        }
        level.enemies.push_back(enemy);
    }
    return true;
}

// Every fighter's spawn with the field that names it.
std::vector<NamedSpawn> fighterSpawns(const LevelFile& level) {
    // The player comes first and the enemies follow in file order, each with the path of its own
    // entry, so a fault can point at the line to change.
    std::vector<NamedSpawn> spawns{{"player", level.playerPosition}};
    for (std::size_t i = 0; i < level.enemies.size(); ++i) {
        spawns.emplace_back(JsonFields::path("enemies", i), level.enemies[i].position);
    }
    return spawns;
}

// No two fighters start closer than kSpawnSpacing: their parts would start entangled.
bool checkSpacing(JsonFields& f, const LevelFile& level) {
    // Wave spawns are not compared here; only fighters present from the start count.
    auto spawns = fighterSpawns(level);
    for (std::size_t a = 0; a < spawns.size(); ++a) {
        // Starting at a + 1 visits each pair once and never compares a spawn with itself. The
        // fault is put on the later of the two and names the earlier one as its neighbour.
        for (std::size_t b = a + 1; b < spawns.size(); ++b) {
            // Exactly kSpawnSpacing is enough: spawns at (0, 0) and (3, 0) pass, while (0, 0) and
            // (2, 2) are about 2.83 apart and are refused.
            if ((spawns[a].second - spawns[b].second).length() >= kSpawnSpacing) continue;
            return f.fail(JsonFields::path(spawns[b].first, "position"),
                          "is closer than " + JsonFields::show(kSpawnSpacing) + " to " +
                              JsonFields::path(spawns[a].first, "position"));
        }
    }
    return true;
}

// The weapons lying in the arena: each a template, a grip position inside the arena and clear
// of the fighters' spawns (a weapon there would be taken or tangled at once), and an angle.
bool readWeapons(JsonFields& f, const json& root, LevelFile& level) {
    if (!root.contains("weapons")) return true;
    // Unlike the enemies, this list may be empty, which means the same as leaving it out.
    const json* weapons = f.array(root, "", "weapons", 0, kMaxLevelWeapons);
    if (!weapons) return false;
    for (std::size_t i = 0; i < weapons->size(); ++i) {
        std::string field = JsonFields::path("weapons", i);
        const json& entry = (*weapons)[i];
        if (!f.object(entry, field, {"template", "position", "angle"})) return false;
        LevelWeapon weapon;
        auto name = readWeaponName(f, entry, field, "template");
        if (!name) return false;
        weapon.templateName = *name;
        if (!readPosition(f, entry, field, level.arena, kWeaponMargin, weapon.position)) return false;
        auto angle = f.number(entry, field, "angle", -360.0, 360.0);
        if (!angle) return false;
        weapon.angle = static_cast<float>(*angle);
        // Each weapon is measured against the player and the placed enemies, which must therefore
        // have been read before. Weapons are not measured against each other.
        for (const auto& [spawnField, spawn] : fighterSpawns(level)) {
            if ((weapon.position - spawn).length() >= kWeaponSpacing) continue;
            return f.fail(JsonFields::path(field, "position"), "is closer than " + JsonFields::show(kWeaponSpacing) +
                                                                    " to " + JsonFields::path(spawnField, "position"));
        }
        level.weapons.push_back(weapon);
    }
    return true;
}

// The waves: which variants come, how many must be beaten, and where they may enter.
bool readWaves(JsonFields& f, const json& root, LevelFile& level) {
    // Without the block the count stays 0, and buildLevelScene then adds no wave spawner.
    if (!root.contains("waves")) return true;
    const json& waves = root["waves"];
    if (!f.object(waves, "waves", {"variants", "count", "spawns"})) return false;
    const json* variants = f.array(waves, "waves", "variants", 1, kMaxWaveVariants);
    if (!variants) return false;
    for (std::size_t i = 0; i < variants->size(); ++i) {
        std::string field = JsonFields::path("waves.variants", i);
        const json& name = (*variants)[i];
        // The entries are bare values without a key, so the type is tested here directly;
        // get<std::string>() throws on anything that is not a string.
        if (!name.is_string()) return f.fail(field, "must be a text");
        if (!checkVariant(f, field, name.get<std::string>())) return false;
        level.waves.variants.push_back(name.get<std::string>());
    }
    auto count = f.integer(waves, "waves", "count", 1, kMaxWaveEnemies);
    if (!count) return false;
    level.waves.count = *count;
    // Leaving the key out is the only way to ask for the placed enemies' spawns, because a list
    // that is given must hold at least one entry.
    if (!waves.contains("spawns")) return true;
    const json* spawns = f.array(waves, "waves", "spawns", 1, kMaxWaveSpawns);
    if (!spawns) return false;
    for (std::size_t i = 0; i < spawns->size(); ++i) {
        std::string field = JsonFields::path("waves.spawns", i);
        const json& entry = (*spawns)[i];
        engine::Vec2 at;
        // A wave spawn keeps the wall margin like any other, but has no spacing to the other
        // spawns.
        if (!f.object(entry, field, {"position"}) || !readSpawn(f, entry, field, level.arena, at)) return false;
        level.waves.spawns.push_back(at);
    }
    return true;
}

bool readCamera(JsonFields& f, const json& root, LevelCamera& camera) {
    if (!root.contains("camera")) return f.fail("camera", "is missing");
    const json& c = root["camera"];
    if (!f.object(c, "camera",
                  {"ortgSizeNormal", "ortgSizeMin", "ortgSizeMax", "timeScale", "smooth", "speedZoomOut",
                   "lookedPlayer", "stopcam"})) {
        return false;
    }
    auto normal = f.number(c, "camera", "ortgSizeNormal", 4.0, 30.0);
    auto min = f.number(c, "camera", "ortgSizeMin", 4.0, 30.0);
    auto max = f.number(c, "camera", "ortgSizeMax", 4.0, 30.0);
    auto timeScale = f.number(c, "camera", "timeScale", 0.1, 2.0);
    auto smooth = f.number(c, "camera", "smooth", 0.0, 1.0);
    auto speedZoomOut = f.number(c, "camera", "speedZoomOut", 0.0, 20.0);
    auto lookedPlayer = f.boolean(c, "camera", "lookedPlayer");
    auto stopcam = f.boolean(c, "camera", "stopcam");
    // This one test stands for all eight reads above, and the dereferences below rely on it. A new
    // camera value must be read before this line.
    if (f.failed()) return false;
    // Together the two checks keep min <= normal <= max, equality included: 9.5, 11 and 11 pass,
    // while a max of 10 with a normal of 11 is refused.
    if (*min > *normal) return f.fail("camera.ortgSizeMin", "must not be above camera.ortgSizeNormal");
    if (*max < *normal) return f.fail("camera.ortgSizeMax", "must not be below camera.ortgSizeNormal");
    camera.ortgSizeNormal = static_cast<float>(*normal);
    camera.ortgSizeMin = static_cast<float>(*min);
    camera.ortgSizeMax = static_cast<float>(*max);
    camera.timeScale = static_cast<float>(*timeScale);
    camera.smooth = static_cast<float>(*smooth);
    camera.speedZoomOut = static_cast<float>(*speedZoomOut);
    camera.lookedPlayer = *lookedPlayer;
    camera.stopcam = *stopcam;
    return true;
}

// The third mission: {"kind": "health", "healthLeft": percent} or {"kind": "time",
// "seconds": n}; a threshold left out keeps its default, and one that belongs to the other
// kind is refused rather than silently ignored.
bool readMissions(JsonFields& f, const json& root, LevelMissions& missions) {
    // Without the block the defaults of LevelMissions stand: the health mission at 30 percent.
    if (!root.contains("missions")) return true;
    const json& m = root["missions"];
    if (!f.object(m, "missions", {"kind", "healthLeft", "seconds"})) return false;
    auto kind = f.text(m, "missions", "kind");
    if (!kind) return false;
    bool health = *kind == "health";
    // Past this check a kind that is not health can only be time, so the single flag decides
    // everything below.
    if (!health && *kind != "time") {
        return f.fail("missions.kind",
                      "is not a mission kind: " + JsonFields::quote(*kind) + " (known: \"health\", \"time\")");
    }
    missions.missC = health ? MISSION::HEALTH_LEFT : MISSION::COMPLETE_IN;
    std::string_view own = health ? "healthLeft" : "seconds";
    std::string_view other = health ? "seconds" : "healthLeft";
    // Tested before the mission's own key: {"kind": "time", "healthLeft": 50} must end in a fault,
    // not pass as a time mission with the default seconds.
    if (m.contains(other)) {
        return f.fail(JsonFields::path("missions", other), "belongs to the other kind: a \"" + *kind +
                                                               "\" mission takes \"" + std::string(own) + "\"");
    }
    // The kind alone is enough; the threshold then stays at 30 percent or 15 seconds.
    if (!m.contains(own)) return true;
    if (health) {
        auto share = f.number(m, "missions", "healthLeft", 0.0, kMaxHealthLeft);
        if (!share) return false;
        missions.rate_health_left = static_cast<float>(*share);
    } else {
        auto seconds = f.number(m, "missions", "seconds", kMinMissionSeconds, kMaxMissionSeconds);
        if (!seconds) return false;
        missions.completeInSeconds = static_cast<float>(*seconds);
    }
    return true;
}

// Every spawn a fighter may enter at: the placed fighters' and the waves' own.
std::vector<NamedSpawn> everySpawn(const LevelFile& level) {
    // When the waves have no spawns of their own this list still covers them, since they then
    // enter at the placed enemies' positions.
    std::vector<NamedSpawn> spawns = fighterSpawns(level);
    for (std::size_t i = 0; i < level.waves.spawns.size(); ++i) {
        spawns.emplace_back(JsonFields::path("waves.spawns", i), level.waves.spawns[i]);
    }
    return spawns;
}
}  // namespace

std::optional<LevelFile> parseLevelFile(std::string_view file, std::string_view text, std::string& error) {
    JsonFields f{std::string(file)};
    LevelFile level;
    auto root = f.parse(text);
    // The && chain runs strictly left to right, and later readers use what earlier ones stored.
    // readWaves must stay before readHazards, or everySpawn would miss the wave spawns and a strip
    // could lie on one. The test of root comes first because the rest dereference it.
    bool ok =
        root &&
        f.object(*root, "",
                 {"arena", "player", "enemies", "camera", "endMode", "missions", "weapons", "hazards", "waves"}) &&
        readArena(f, *root, level.arena) && readPlayer(f, *root, level) && readEnemies(f, *root, level) &&
        checkSpacing(f, level) && readWeapons(f, *root, level) && readCamera(f, *root, level.camera) &&
        readWaves(f, *root, level) && readMissions(f, *root, level.missions) &&
        readHazards(f, *root, level.arena, everySpawn(level), level.spikes);
    // Read only after a clean chain, so a fault already found in a block is not followed by
    // another about endMode.
    if (ok) {
        auto endMode = f.boolean(*root, "", "endMode");
        if (endMode) level.endMode = *endMode;
    }
    // The result hangs on the recorded fault and not on ok. A reader that returns false must
    // therefore have recorded a fault in f, or a half-filled level would be returned as a good
    // one.
    if (f.failed()) {
        error = f.error();
        return std::nullopt;
    }
    return level;
}

// The extension is left off: the loader takes it as a separate argument, and callers that print a
// file name add it themselves.
std::string levelResourceName(std::string_view sceneName) { return "levels/" + std::string(sceneName); }

std::optional<LevelFile> loadLevelFile(std::string_view sceneName, std::string& error) {
    std::string name = levelResourceName(sceneName);
    // This full path serves only the fault lines; the text is loaded by resource name.
    std::string file = (engine::Resources::root() / (name + ".json")).string();
    // The name is checked before anything is loaded, so a scene name that is no valid resource
    // name ends here.
    if (!engine::Resources::validName(name)) {
        error = file + ": not a level name (it must name a file inside the levels folder)";
        return std::nullopt;
    }
    std::string why;
    std::optional<std::string> text = engine::Resources::loadText(name, ".json", why);
    if (!text) {
        // An empty why means the loader gave no reason, and the general wording takes its place.
        error = file + ": the level file " + (why.empty() ? "is missing or cannot be read" : why);
        return std::nullopt;
    }
    // A fault found while parsing goes straight into the caller's error, which stays untouched
    // when the level is good.
    return parseLevelFile(file, *text, error);
}
