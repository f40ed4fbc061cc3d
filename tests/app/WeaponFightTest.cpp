// Headless fights with weapons in a shipped level (weapons lying, enemies armed, one with a
// firearm), the autoplay bot playing from a fixed seed: the armed enemies hold the weapons
// their level file gives them as the fight starts; weapon
// hits happen and hurt, each reported under rule "B" with the weapon's template name as the
// other object; the report names what each fighter holds and the bullets in flight; and a
// second run of the same seed reports the same fight to the byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "content/LevelFile.h"
#include "content/WeaponTemplates.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

constexpr const char* kLevel = "Classic_13";

struct WeaponFight : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;

    // One run of `frames` frames from a fresh install; the report's text.
    std::string run(const std::string& name, int frames) {
        Options options;
        options.scene = kLevel;
        options.autoplay = true;
        options.seed = 6;
        options.frames = frames;
        options.dataDir = (folder.path() / (name + ".data")).string();
        options.reportFile = (folder.path() / (name + ".json")).string();
        EXPECT_EQ(runHeadless(options), 0);
        std::ifstream in(options.reportFile);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

bool isWeaponName(const std::string& name) {
    return isWeaponTemplate(name) || name == "NunchakuChain";  // a nunchaku's loose piece
}

// Just after "GO!" (the bot starts the level at once; the countdown ends near frame 290) the
// enemies the level arms hold their weapons, and the others none.
TEST_F(WeaponFight, EnemiesHoldTheirLevelsWeaponsAsTheFightStarts) {
    json report = json::parse(run("start", 300));
    ASSERT_GT(report["gameTime"].get<double>(), 0.0) << "the fight has begun";
    std::map<std::string, json> held;
    for (const json& fighter : report["fighters"]) held[fighter["name"]] = fighter["weapon"];
    std::string error;
    auto file = loadLevelFile(kLevel, error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(held["Player"], nullptr);
    int armed = 0;
    for (std::size_t slot = 0; slot < file->enemies.size(); ++slot) {
        const std::string& weapon = file->enemies[slot].weapon;
        json expected = weapon.empty() ? json(nullptr) : json(weapon);
        EXPECT_EQ(held["Enemy" + std::to_string(slot + 1)], expected) << slot;
        armed += weapon.empty() ? 0 : 1;
    }
    EXPECT_GE(armed, 2) << kLevel << " arms enemies";
    EXPECT_EQ(report["bulletsInFlight"], 0);
}

TEST_F(WeaponFight, WeaponHitsAreRuleBAndTheSameSeedRepeatsThem) {
    std::string first = run("a", 900);
    json report = json::parse(first);
    ASSERT_TRUE(report["bulletsInFlight"].is_number_integer()) << report["bulletsInFlight"];
    int weaponHits = 0;
    int damagingWeaponHits = 0;
    for (const json& fighter : report["fighters"]) {
        ASSERT_TRUE(fighter.contains("weapon")) << fighter["name"];
        if (fighter["weapon"].is_string()) {
            EXPECT_TRUE(isWeaponTemplate(fighter["weapon"].get<std::string>())) << fighter["weapon"];
        }
        for (const json& hit : fighter["hits"]) {
            if (hit["rule"] != "B") continue;
            ++weaponHits;
            EXPECT_TRUE(isWeaponName(hit["other"].get<std::string>())) << hit;
            if (hit["damage"].get<int>() > 0) ++damagingWeaponHits;
        }
    }
    EXPECT_GT(weaponHits, 0) << report["fighters"].dump();
    EXPECT_GT(damagingWeaponHits, 0);
    EXPECT_EQ(first, run("b", 900));
}

}  // namespace
