// Level files: every shipped level reads, and every kind of fault in a level file is refused
// with one line that names the file, the field and what is wrong with it.
#include "content/LevelFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "content/ModeList.h"
#include "engine/platform/Resources.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

// The baseline that the other tests change one part of. It holds the required blocks and leaves
// out the optional ones (weapons, hazards, waves, missions, the arena look), so a test can add
// just what it needs. The positions matter to the distance and border cases: the player stands at
// x 0 on the lower limit of y, -7.5, the weak enemy is 12 to the left, and the boss is at (6, 7.5)
// on the upper limit. Moving any of them can change which fault a case below meets first.
json validLevel() {
    // Returned by value and parsed anew on each call, so a test can alter its copy without
    // touching another's.
    return json::parse(R"({
      "arena": {"halfWidth": 18, "halfHeight": 10},
      "player": {"position": [0, -7.5], "health": 25},
      "enemies": [{"variant": "weak", "position": [-12, -7.5]}, {"variant": "boss", "position": [6, 7.5]}],
      "camera": {"ortgSizeNormal": 11, "ortgSizeMin": 9.5, "ortgSizeMax": 11, "timeScale": 1, "smooth": 0,
                 "speedZoomOut": 0, "lookedPlayer": true, "stopcam": false},
      "endMode": true
    })");
}

TEST(LevelFile, AValidFileGivesEveryValue) {
    std::string error;
    // The level goes through dump so that the parser is given text, as it would be from a file.
    // The first argument is only the name that fault lines begin with; no such file is opened.
    auto level = parseLevelFile("L.json", validLevel().dump(), error);
    // On failure the result is empty and error holds the reason, so the test stops here before
    // level is dereferenced.
    ASSERT_TRUE(level) << error;
    // Exact comparison works for these floats because whole numbers and halves such as 7.5 and 9.5
    // have an exact binary form.
    EXPECT_EQ(level->arena.halfWidth, 18.0f);
    EXPECT_EQ(level->playerPosition.y, -7.5f);
    EXPECT_EQ(level->playerHealth, 25);
    ASSERT_EQ(level->enemies.size(), 2u);
    EXPECT_EQ(level->enemies[1].variant, "boss");
    EXPECT_EQ(level->enemies[1].position.x, 6.0f);
    EXPECT_EQ(level->camera.ortgSizeMin, 9.5f);
    EXPECT_TRUE(level->camera.lookedPlayer);
    EXPECT_TRUE(level->endMode);
}

// An arena without a look is the split one; "dojo" is Dojo's, "foundry" Foundry's.
TEST(LevelFile, ArenaLookIsOptional) {
    json level = validLevel();
    std::string error;
    // Read before the key is added, so this is the default and not a look left from the loop.
    auto plain = parseLevelFile("L.json", level.dump(), error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(plain->arena.look, ArenaLook::Split);
    for (auto [name, look] : {std::pair{"dojo", ArenaLook::Dojo}, std::pair{"foundry", ArenaLook::Foundry}}) {
        // The first pass adds the key and the second overwrites it, so one level object serves for
        // both names.
        level["arena"]["look"] = name;
        auto read = parseLevelFile("L.json", level.dump(), error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(read->arena.look, look) << name;
    }
}

TEST(LevelFile, WeaponsLieAndEnemiesHoldThem) {
    json level = validLevel();
    // Both spots keep the rules for lying weapons: inside |x| 16.5 and |y| 8.5, and at least 2
    // from a fighter. The sword at (-4, -8) is about 4.03 from the player, and the pistol at (10,
    // 3.5) about 5.66 from the boss.
    level["weapons"] = json::parse(R"([{"template": "Sword", "position": [-4, -8], "angle": 90},
                                       {"template": "MachinePistol", "position": [10, 3.5], "angle": -15}])");
    // Only the second enemy is armed, so the first one shows what a left-out key gives: an empty
    // weapon name.
    level["enemies"][1]["weapon"] = "Axe";
    std::string error;
    auto read = parseLevelFile("L.json", level.dump(), error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->weapons.size(), 2u);
    EXPECT_EQ(read->weapons[0].templateName, "Sword");
    EXPECT_EQ(read->weapons[0].position.y, -8.0f);
    EXPECT_EQ(read->weapons[0].angle, 90.0f);
    EXPECT_EQ(read->weapons[1].templateName, "MachinePistol");
    EXPECT_EQ(read->enemies[0].weapon, "");
    EXPECT_EQ(read->enemies[1].weapon, "Axe");
}

TEST(LevelFile, WeaponsAndHazardsMayBeEmptyArrays) {
    json level = validLevel();
    // Zero entries are allowed here, unlike the enemies list, which must hold at least one.
    for (const char* key : {"weapons", "hazards"}) level[key] = json::array();
    std::string error;
    auto read = parseLevelFile("L.json", level.dump(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_TRUE(read->spikes.empty());
}

// Spike strips on the floor, on the ceiling and up a wall. Without an angle the teeth point
// towards the line y = 0; a strip turned upright fits where a flat one would not.
TEST(LevelFile, HazardsAreSpikeStrips) {
    json level = validLevel();
    // Each strip touches the border exactly. On the floor the centre is at -9.7 and half the
    // height is 0.3, which gives -10, and the ceiling strip mirrors it. Turned by 90 degrees at x
    // 17.7, the third spans 17.4 to 18; lying flat it would reach 17.7 + 2 = 19.7, past the wall
    // at 18. The first two leave out the angle so that the default is tested.
    level["hazards"] = json::parse(R"([
      {"kind": "spikes", "position": [8, -9.7], "size": [4, 0.6]},
      {"kind": "spikes", "position": [-8, 9.7], "size": [4, 0.6]},
      {"kind": "spikes", "position": [17.7, 0], "size": [4, 0.6], "angle": 90}])");
    std::string error;
    auto read = parseLevelFile("L.json", level.dump(), error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->spikes.size(), 3u);
    // The position is the middle of the strip, not a corner, and the size keeps width before
    // height even for the strip that is turned.
    EXPECT_EQ(read->spikes[0].position.x, 8.0f);
    EXPECT_EQ(read->spikes[0].size.x, 4.0f);
    EXPECT_EQ(read->spikes[0].size.y, 0.6f);
    EXPECT_EQ(read->spikes[0].angle, 0.0f) << "on the floor the teeth point up";
    EXPECT_EQ(read->spikes[1].angle, 180.0f) << "on the ceiling they point down";
    EXPECT_EQ(read->spikes[2].angle, 90.0f);
}

// The wave block: its variants, how many must be beaten and the optional spawns.
TEST(LevelFile, WavesNameTheirVariantsCountAndSpawns) {
    json level = validLevel();
    // "normal" is listed twice on purpose: the list must keep its order and its repeats, so it
    // cannot be read into a set. The count is a number of its own and is not taken from the length
    // of the list, though both are 3 here.
    level["waves"] = json::parse(R"({"variants": ["normal", "strong", "normal"], "count": 3,
                                     "spawns": [{"position": [-10, -7.5]}, {"position": [10, 7.5]}]})");
    std::string error;
    auto read = parseLevelFile("L.json", level.dump(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->waves.variants, (std::vector<std::string>{"normal", "strong", "normal"}));
    EXPECT_EQ(read->waves.count, 3);
    ASSERT_EQ(read->waves.spawns.size(), 2u);
    // A spawn is written as an object with a position, but is read into a plain point.
    EXPECT_EQ(read->waves.spawns[1].y, 7.5f);
    // The same call on a level without the block shows that a count of 0 is how a reader of the
    // result can tell that there are no waves.
    auto plain = parseLevelFile("L.json", validLevel().dump(), error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(plain->waves.count, 0) << "no block, no waves";
}

// The third mission: the health mission at 30 unless the file says otherwise; a threshold
// left out keeps its kind's default.
TEST(LevelFile, MissionsGiveTheThirdMission) {
    // Each row gives both thresholds, even the one its kind does not use, so a row that sets one
    // also proves that the other kept its default.
    struct Case {
        const char* missions;  // null: no "missions" key
        MISSION kind;
        float healthLeft;
        float seconds;
    };
    // The first two rows expect the same result: leaving out the block equals asking for the
    // health kind with no threshold. The last row uses 22.5 to show that seconds may have a
    // fraction.
    const Case cases[] = {
        {nullptr, MISSION::HEALTH_LEFT, 30.0f, 15.0f},
        {R"({"kind": "health"})", MISSION::HEALTH_LEFT, 30.0f, 15.0f},
        {R"({"kind": "health", "healthLeft": 45})", MISSION::HEALTH_LEFT, 45.0f, 15.0f},
        {R"({"kind": "time"})", MISSION::COMPLETE_IN, 30.0f, 15.0f},
        {R"({"kind": "time", "seconds": 22.5})", MISSION::COMPLETE_IN, 30.0f, 22.5f},
    };
    for (const Case& c : cases) {
        json level = validLevel();
        // The null row must add no key at all, since a "missions" key holding null would be a
        // different input from a missing one.
        if (c.missions) level["missions"] = json::parse(c.missions);
        std::string error;
        auto read = parseLevelFile("L.json", level.dump(), error);
        ASSERT_TRUE(read) << error;
        // The first row has no text to print, so a fixed word takes its place in the failure
        // messages.
        const char* shown = c.missions ? c.missions : "(none)";
        EXPECT_EQ(read->missions.missC, c.kind) << shown;
        EXPECT_EQ(read->missions.rate_health_left, c.healthLeft) << shown;
        EXPECT_EQ(read->missions.completeInSeconds, c.seconds) << shown;
    }
}

TEST(LevelFile, EveryShippedLevelReads) {
    // The levels are found by listing the folder, so a newly added level file is covered without a
    // change here. The names come with the folder in front and without the extension, as the
    // comparison with "levels/modes" shows.
    std::vector<std::string> names = engine::Resources::list("levels", ".json");
    int levels = 0;
    for (const std::string& name : names) {
        // This entry shares the folder but is not put through the level reader.
        if (name == "levels/modes") continue;
        std::string error;
        // The loader wants the bare level name, so the 7 characters of "levels/" are cut off:
        // "levels/Classic_3" becomes "Classic_3". EXPECT lets the loop go on, so one run reports
        // each unreadable level.
        EXPECT_TRUE(loadLevelFile(name.substr(7), error)) << error;
        ++levels;
    }
    // Without this the test would pass when the listing comes back empty, having read nothing.
    EXPECT_GT(levels, 1) << "Fight and the modes' levels";
}

// Every level of every mode in the mode list reads; only a mode's last level ends it, and
// that one is a boss fight; a mode's levels share one arena look, which no other mode uses.
TEST(LevelFile, EveryLevelOfEveryModeReadsAndTheLastIsABossFight) {
    std::string error;
    auto modes = loadModeList(error);
    ASSERT_TRUE(modes) << error;
    // Holds the looks of the modes already walked, one for each mode, for the check that no look
    // is used twice.
    std::vector<ArenaLook> looks;
    for (const MODEINFO& mode : *modes) {
        // Empty until the first level of this mode is read; that level then sets the look the
        // others must match.
        std::optional<ArenaLook> look;
        for (int level = 1; level <= mode.maxLevel; ++level) {
            // Level files are numbered from 1 within their mode, so mode "Classic" at level 3 is
            // read from "Classic_3".
            std::string name = mode.keyMode + "_" + std::to_string(level);
            auto file = loadLevelFile(name, error);
            ASSERT_TRUE(file) << error;
            // Compares in both directions: an earlier level that ends the mode fails just as a
            // last level that does not.
            EXPECT_EQ(file->endMode, level == mode.maxLevel) << name;
            if (!look) look = file->arena.look;
            EXPECT_EQ(file->arena.look, *look) << name << " looks like " << mode.keyMode << "_1";
            // The boss check below is for the last level alone; earlier levels may hold a boss
            // without failing here.
            if (level < mode.maxLevel) continue;
            bool boss = std::any_of(file->enemies.begin(), file->enemies.end(),
                                    [](const LevelEnemy& enemy) { return enemy.variant == "boss"; });
            EXPECT_TRUE(boss) << name << " ends " << mode.keyMode << " with a boss";
        }
        // A mode with maxLevel 0 never enters the loop and leaves look empty, so this must stop
        // the test before look is dereferenced.
        ASSERT_TRUE(look) << mode.keyMode;
        // Counted before the mode's own look is added; the other way round it would always find
        // itself.
        EXPECT_EQ(std::count(looks.begin(), looks.end(), *look), 0) << mode.keyMode << " has a look of its own";
        looks.push_back(*look);
    }
}

// One broken file and the fault it must give. A row uses either change or text: change alters a
// valid level and suits faults in a value, while text replaces the whole file and suits input that
// is not JSON or is not an object.
struct FaultCase {
    const char* name;
    std::function<void(json&)> change;  // applied to a valid level; none: `text` is the file
    const char* text;
    // Only a part of the fault line has to be given, so a row may stop early. "must be a whole
    // number" also matches a line that goes on to name the range.
    const char* fault;  // the fault line after "<file>: "
};

// Writing through a JSON pointer creates a missing object key, which is how a row can add
// "/weather" as well as overwrite "/player/health".
void setAt(json& level, const json::json_pointer& at, json value) { level[at] = std::move(value); }
// Returns the change instead of making it, so the table can be built before there is a level to
// alter.
std::function<void(json&)> set(const char* pointer, json value) {
    // The pointer text is captured as a bare char pointer, so it must outlive the returned
    // function; the string literals used in the table do. The value is copied into the function
    // and stays with it.
    return [pointer, value](json& level) { setAt(level, json::json_pointer(pointer), value); };
}
// A wave block of weak enemies, two to beat, with `extra` keys.
std::function<void(json&)> waves(json extra) {
    // Two weak enemies make the block complete in itself, so the key under test is the only thing
    // left to fault.
    json block{{"variants", json::array({"weak"})}, {"count", 2}};
    // update adds new keys and overwrites those with the same name, so extra can also replace the
    // variants or the count.
    block.update(extra);
    return set("/waves", block);
}
// One spike strip on the floor, clear of every spawn, with `changes` over it and `without`
// left out.
std::function<void(json&)> spikes(json changes, const char* without = nullptr) {
    // Spans x 6 to 10 and reaches down to y -10, exactly the floor. It is the same floor strip
    // that the hazards test above accepts, so a case that fails does so because of its own change.
    json strip{{"kind", "spikes"}, {"position", {8, -9.7}}, {"size", {4, 0.6}}};
    // An empty {} argument arrives as a JSON null and not as an empty object, and update throws on
    // null; the check lets a row ask for no changes.
    if (changes.is_object()) strip.update(changes);
    // Taken out after the changes are merged, so the key is missing from the result even if
    // changes had set it.
    if (without) strip.erase(without);
    // Puts a list of this one strip under "hazards", replacing any list there, so the faults are
    // reported for hazards[0].
    return set("/hazards", json::array({strip}));
}
// The parent is a JSON pointer, and the empty one means the whole level, so drop("", "arena")
// removes a top key and drop("/enemies/0", "variant") one inside an entry. A key that is not there
// is ignored; the level then stays valid and the case fails by being accepted.
std::function<void(json&)> drop(const char* parent, const char* key) {
    return [parent, key](json& level) { level[json::json_pointer(parent)].erase(key); };
}

// Each row expects a single fault line, so the order of the checks counts. The lists that are too
// long hold bare numbers, which are not valid entries either, and the fault must still be the
// count. The limits follow from the 18 by 10 arena: fighters keep 2.5 from the border (15.5 and
// 7.5), lying weapons 1.5 (16.5 and 8.5), and strips may touch it. Changing validLevel changes
// these numbers. In WeaponOnAFighter, (5.5, 7) is about 0.71 from the boss at (6, 7.5), under the
// minimum of 2.
const FaultCase kFaults[] = {
    {"BadJson", nullptr, "{\"arena\": ", "is not valid JSON"},
    {"NotAnObject", nullptr, "[1, 2]", "must be an object"},
    {"UnknownTopKey", set("/weather", "rain"), nullptr, "\"weather\": is not a known key"},
    {"MissingArena", drop("", "arena"), nullptr, "\"arena\": is missing"},
    {"ArenaNotAnObject", set("/arena", 3), nullptr, "\"arena\": must be an object"},
    {"ArenaTooNarrow", set("/arena/halfWidth", 2), nullptr, "\"arena.halfWidth\": must be a number from 8 to 40"},
    {"UnknownArenaKey", set("/arena/depth", 2), nullptr, "\"arena.depth\": is not a known key"},
    {"UnknownArenaLook", set("/arena/look", "beach"), nullptr,
     "\"arena.look\": is not an arena look: \"beach\" (known: \"split\", \"dojo\", \"foundry\")"},
    {"ArenaLookAsNumber", set("/arena/look", 2), nullptr, "\"arena.look\": must be a text"},
    {"MissingPlayer", drop("", "player"), nullptr, "\"player\": is missing"},
    {"MissingHealth", drop("/player", "health"), nullptr, "\"player.health\": is missing"},
    {"HealthAsText", set("/player/health", "25"), nullptr, "\"player.health\": must be a whole number"},
    {"HealthFraction", set("/player/health", 2.5), nullptr, "\"player.health\": must be a whole number"},
    {"HealthZero", set("/player/health", 0), nullptr, "\"player.health\": must be a whole number from 1 to 1000"},
    {"PositionNotAPoint", set("/player/position", json::array({1})), nullptr,
     "\"player.position\": must be a point [x, y] of two numbers"},
    {"PositionOutside", set("/player/position", json::array({0, -9.5})), nullptr,
     "\"player.position\": must lie inside the arena: |x| up to 15.5, |y| up to 7.5"},
    {"NoEnemies", set("/enemies", json::array()), nullptr, "\"enemies\": must hold from 1 to 8 entries, not 0"},
    {"EnemiesNotAnArray", set("/enemies", json::object()), nullptr, "\"enemies\": must be an array"},
    {"TooManyEnemies", set("/enemies", json::array({1, 2, 3, 4, 5, 6, 7, 8, 9})), nullptr,
     "\"enemies\": must hold from 1 to 8 entries, not 9"},
    {"EnemyNotAnObject", set("/enemies/0", 1), nullptr, "\"enemies[0]\": must be an object"},
    {"UnknownVariant", set("/enemies/1/variant", "giant"), nullptr,
     "\"enemies[1].variant\": is not an enemy variant: \"giant\" (known: \"weak\", \"normal\", \"strong\", \"boss\")"},
    {"MissingVariant", drop("/enemies/0", "variant"), nullptr, "\"enemies[0].variant\": is missing"},
    {"UnknownEnemyKey", set("/enemies/0/shield", "round"), nullptr, "\"enemies[0].shield\": is not a known key"},
    {"UnknownHeldWeapon", set("/enemies/0/weapon", "stick"), nullptr,
     "\"enemies[0].weapon\": is not a weapon template: \"stick\" (known: \"Stick\", \"Sword\", \"Dagger\", "
     "\"Baton\", \"Gloves\", \"Nunchaku\", \"Axe\", \"Pistol\", \"MachinePistol\")"},
    {"HeldWeaponAsNumber", set("/enemies/0/weapon", 3), nullptr, "\"enemies[0].weapon\": must be a text"},
    {"EnemyOnThePlayer", set("/enemies/0/position", json::array({1, -7.5})), nullptr,
     "\"enemies[0].position\": is closer than 3 to player.position"},
    {"MissingCameraValue", drop("/camera", "smooth"), nullptr, "\"camera.smooth\": is missing"},
    {"CameraFlagAsNumber", set("/camera/lookedPlayer", 1), nullptr, "\"camera.lookedPlayer\": must be true or false"},
    {"CameraMinAboveNormal", set("/camera/ortgSizeMin", 12), nullptr,
     "\"camera.ortgSizeMin\": must not be above camera.ortgSizeNormal"},
    {"CameraMaxBelowNormal", set("/camera/ortgSizeMax", 10), nullptr,
     "\"camera.ortgSizeMax\": must not be below camera.ortgSizeNormal"},
    {"TimeScaleZero", set("/camera/timeScale", 0), nullptr, "\"camera.timeScale\": must be a number from 0.1 to 2"},
    {"MissingEndMode", drop("", "endMode"), nullptr, "\"endMode\": is missing"},
    {"EndModeAsText", set("/endMode", "yes"), nullptr, "\"endMode\": must be true or false"},
    {"WavesNotAnObject", set("/waves", json::array()), nullptr, "\"waves\": must be an object"},
    {"UnknownWavesKey", waves({{"boss", true}}), nullptr,
     "\"waves.boss\": is not a known key"},
    {"WavesWithoutVariants", set("/waves", {{"count", 2}}), nullptr, "\"waves.variants\": is missing"},
    {"WavesNoVariant", set("/waves", {{"variants", json::array()}, {"count", 2}}), nullptr,
     "\"waves.variants\": must hold from 1 to 8 entries, not 0"},
    {"WavesUnknownVariant", set("/waves", {{"variants", json::array({"weak", "giant"})}, {"count", 2}}), nullptr,
     "\"waves.variants[1]\": is not an enemy variant: \"giant\" (known: \"weak\", \"normal\", \"strong\", \"boss\")"},
    {"WavesVariantAsNumber", set("/waves", {{"variants", json::array({3})}, {"count", 2}}), nullptr,
     "\"waves.variants[0]\": must be a text"},
    {"WavesWithoutCount", set("/waves", {{"variants", json::array({"weak"})}}), nullptr, "\"waves.count\": is missing"},
    {"WavesCountZero", set("/waves", {{"variants", json::array({"weak"})}, {"count", 0}}), nullptr,
     "\"waves.count\": must be a whole number from 1 to 50"},
    {"WavesCountFraction", set("/waves", {{"variants", json::array({"weak"})}, {"count", 1.5}}), nullptr,
     "\"waves.count\": must be a whole number"},
    {"WavesSpawnsEmpty", waves({{"spawns", json::array()}}), nullptr,
     "\"waves.spawns\": must hold from 1 to 8 entries, not 0"},
    {"WavesSpawnAsPoint", waves({{"spawns", json::array({json::array({1, 2})})}}), nullptr,
     "\"waves.spawns[0]\": must be an object"},
    {"WavesSpawnOutside", waves({{"spawns", json::array({json::object({{"position", json::array({0, 9})}})})}}), nullptr,
     "\"waves.spawns[0].position\": must lie inside the arena: |x| up to 15.5, |y| up to 7.5"},
    {"WeaponsNotAnArray", set("/weapons", json::object()), nullptr, "\"weapons\": must be an array"},
    {"WeaponNotAnObject", set("/weapons", json::array({"Sword"})), nullptr, "\"weapons[0]\": must be an object"},
    {"UnknownWeaponTemplate", set("/weapons", json::array({{{"template", "Trident"}, {"position", {0, 0}}, {"angle", 0}}})),
     nullptr, "\"weapons[0].template\": is not a weapon template: \"Trident\" (known: \"Stick\","},
    {"MissingWeaponTemplate", set("/weapons", json::array({{{"position", {0, 0}}, {"angle", 0}}})), nullptr,
     "\"weapons[0].template\": is missing"},
    {"UnknownWeaponKey",
     set("/weapons", json::array({{{"template", "Axe"}, {"position", {0, 0}}, {"angle", 0}, {"owner", "me"}}})),
     nullptr, "\"weapons[0].owner\": is not a known key"},
    {"WeaponPositionNotAPoint", set("/weapons", json::array({{{"template", "Axe"}, {"position", "left"}, {"angle", 0}}})),
     nullptr, "\"weapons[0].position\": must be a point [x, y] of two numbers"},
    {"WeaponInTheFloor", set("/weapons", json::array({{{"template", "Axe"}, {"position", {0, -9.0}}, {"angle", 0}}})),
     nullptr, "\"weapons[0].position\": must lie inside the arena: |x| up to 16.5, |y| up to 8.5"},
    {"WeaponOnAFighter", set("/weapons", json::array({{{"template", "Axe"}, {"position", {5.5, 7.0}}, {"angle", 0}}})),
     nullptr, "\"weapons[0].position\": is closer than 2 to enemies[1].position"},
    {"WeaponAngleMissing", set("/weapons", json::array({{{"template", "Axe"}, {"position", {0, 0}}}})), nullptr,
     "\"weapons[0].angle\": is missing"},
    {"WeaponAngleOutOfRange", set("/weapons", json::array({{{"template", "Axe"}, {"position", {0, 0}}, {"angle", 720}}})),
     nullptr, "\"weapons[0].angle\": must be a number from -360 to 360"},
    {"TooManyWeapons", set("/weapons", json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})), nullptr,
     "\"weapons\": must hold from 0 to 16 entries, not 17"},
    {"HazardsNotAnArray", set("/hazards", 3), nullptr, "\"hazards\": must be an array"},
    {"HazardNotAnObject", set("/hazards", json::array({"saw"})), nullptr, "\"hazards[0]\": must be an object"},
    {"HazardKindMissing", spikes({}, "kind"), nullptr, "\"hazards[0].kind\": is missing"},
    {"UnknownHazardKind", spikes({{"kind", "saw"}}), nullptr,
     "\"hazards[0].kind\": is not a hazard kind: \"saw\" (known: \"spikes\")"},
    {"UnknownHazardKey", spikes({{"damage", 3}}), nullptr, "\"hazards[0].damage\": is not a known key"},
    {"SpikesPositionMissing", spikes({}, "position"), nullptr, "\"hazards[0].position\": is missing"},
    {"SpikesPositionNotAPoint", spikes({{"position", "left"}}), nullptr,
     "\"hazards[0].position\": must be a point [x, y] of two numbers"},
    {"SpikesSizeMissing", spikes({}, "size"), nullptr, "\"hazards[0].size\": is missing"},
    {"SpikesTooLow", spikes({{"size", {4, 0.1}}}), nullptr,
     "\"hazards[0].size\": must be [width, height] with a width from 0.5 to 80 and a height from 0.3 to 2"},
    {"SpikesTooTall", spikes({{"size", {4, 3}}}), nullptr, "\"hazards[0].size\": must be [width, height]"},
    {"SpikesTooNarrow", spikes({{"size", {0.2, 0.6}}}), nullptr, "\"hazards[0].size\": must be [width, height]"},
    {"SpikesAngleAsText", spikes({{"angle", "up"}}), nullptr, "\"hazards[0].angle\": must be a number"},
    {"SpikesAngleOutOfRange", spikes({{"angle", 400}}), nullptr,
     "\"hazards[0].angle\": must be a number from -360 to 360"},
    {"SpikesInTheFloor", spikes({{"position", {8, -10}}}), nullptr,
     "\"hazards[0].position\": puts the strip outside the arena: its corners must keep |x| up to 18 and |y| up to 10"},
    {"SpikesFlatThroughTheWall", spikes({{"position", {17.7, 0}}}), nullptr,
     "\"hazards[0].position\": puts the strip outside the arena"},
    {"SpikesUnderThePlayer", spikes({{"position", {1, -9.7}}}), nullptr,
     "\"hazards[0].position\": puts the strip closer than 3 to player.position"},
    {"SpikesOnAnEnemy", spikes({{"position", {6, 9.7}}}), nullptr,
     "\"hazards[0].position\": puts the strip closer than 3 to enemies[1].position"},
    {"SpikesOnAWaveSpawn",
     [](json& level) {
         // This case needs two blocks at once, so it calls both helpers on the same level instead
         // of returning one change. The spawn at (8, -7.5) is itself a legal place, on the limit
         // of y.
         waves({{"spawns", json::array({json::object({{"position", json::array({8, -7.5})}})})}})(level);
         // The unchanged strip is clear of the player and the enemies but lies right under that
         // spawn: its top is at -9.4, only 1.9 below, where 3 is required. The spawn alone makes
         // it a fault.
         spikes({})(level);
     },
     nullptr, "\"hazards[0].position\": puts the strip closer than 3 to waves.spawns[0].position"},
    {"TooManyHazards", set("/hazards", json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})),
     nullptr, "\"hazards\": must hold from 0 to 16 entries, not 17"},
    {"MissionsNotAnObject", set("/missions", json::array()), nullptr, "\"missions\": must be an object"},
    {"MissionKindMissing", set("/missions", {{"healthLeft", 40}}), nullptr, "\"missions.kind\": is missing"},
    {"MissionKindAsNumber", set("/missions", {{"kind", 2}}), nullptr, "\"missions.kind\": must be a text"},
    {"UnknownMissionKind", set("/missions", {{"kind", "speed"}}), nullptr,
     "\"missions.kind\": is not a mission kind: \"speed\" (known: \"health\", \"time\")"},
    {"UnknownMissionKey", set("/missions", {{"kind", "time"}, {"bonus", 1}}), nullptr,
     "\"missions.bonus\": is not a known key"},
    {"HealthLeftAll", set("/missions", {{"kind", "health"}, {"healthLeft", 100}}), nullptr,
     "\"missions.healthLeft\": must be a number from 0 to 99"},
    {"HealthLeftNegative", set("/missions", {{"kind", "health"}, {"healthLeft", -1}}), nullptr,
     "\"missions.healthLeft\": must be a number from 0 to 99"},
    {"HealthLeftAsText", set("/missions", {{"kind", "health"}, {"healthLeft", "30%"}}), nullptr,
     "\"missions.healthLeft\": must be a number"},
    {"SecondsZero", set("/missions", {{"kind", "time"}, {"seconds", 0}}), nullptr,
     "\"missions.seconds\": must be a number from 1 to 600"},
    {"SecondsOnAHealthMission", set("/missions", {{"kind", "health"}, {"seconds", 20}}), nullptr,
     "\"missions.seconds\": belongs to the other kind: a \"health\" mission takes \"healthLeft\""},
    {"HealthLeftOnATimeMission", set("/missions", {{"kind", "time"}, {"healthLeft", 20}}), nullptr,
     "\"missions.healthLeft\": belongs to the other kind: a \"time\" mission takes \"seconds\""},
};

// Adds nothing to the gtest base; it exists so that the cases have a suite name of their own
// beside the plain LevelFile tests.
struct LevelFileFaults : ::testing::TestWithParam<FaultCase> {};

// Checks three things for each row: the file is refused, the line starts with the name that was
// passed in, and it contains the row's fault.
TEST_P(LevelFileFaults, NameTheFileAndTheField) {
    const FaultCase& c = GetParam();
    // Rows with a change have a null text, and a std::string must not be built from a null
    // pointer.
    std::string text = c.text ? std::string(c.text) : std::string();
    // A row whose change is nullptr holds an empty function, which tests as false here and would
    // throw if called.
    if (c.change) {
        // Each case starts from a fresh valid level, so no row sees the change of another.
        json level = validLevel();
        c.change(level);
        text = level.dump();
    }
    std::string error;
    EXPECT_FALSE(parseLevelFile("levels/L.json", text, error));
    // With a start position of 0, rfind can match only at the very beginning, so this is a test
    // for the prefix. The folder is part of the name and must be repeated as given.
    EXPECT_EQ(error.rfind("levels/L.json: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
}

// gtest needs the case names to be unique and made of letters, digits and underscores, so the name
// of a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Kinds, LevelFileFaults, ::testing::ValuesIn(kFaults), testing_support::CaseName());

// A missing file, and a name that would leave the levels folder, are faults of the file too.
TEST(LevelFile, AMissingFileAndAnEscapingNameAreFaults) {
    testing_support::QuietLog quiet;
    testing_support::TempFolder folder;
    // The root is shared by the whole process, so it is remembered here and put back at the end;
    // otherwise later tests would look for the shipped levels in the temporary folder.
    std::filesystem::path saved = engine::Resources::root();
    engine::Resources::setRoot(folder.path());
    std::string error;
    // The new root holds no levels folder, so the name is well formed and only the file is absent.
    EXPECT_FALSE(loadLevelFile("Classic_9", error));
    // Compared as a whole, unlike the table above: the line must give the full path that was
    // tried, with the folder and extension added to the bare name.
    EXPECT_EQ(error, (folder.path() / "levels/Classic_9.json").string() +
                         ": the level file is missing or cannot be read");
    // Refused for its name, with a message that differs from the one for a missing file, so the
    // two causes can be told apart.
    EXPECT_FALSE(loadLevelFile("../secret", error));
    EXPECT_NE(error.find("not a level name"), std::string::npos) << error;
    // The checks above are EXPECTs and not ASSERTs, so a failing one still lets this line run and
    // restore the root.
    engine::Resources::setRoot(saved);
}

}  // namespace
