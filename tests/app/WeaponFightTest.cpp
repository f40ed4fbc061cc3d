// A whole headless fight with weapons: in Classic_5 (weapons lying, enemies armed) the autoplay
// bot's fight from a fixed seed has weapon hits that hurt, each reported under rule "B" with the
// weapon's template name as the other object, the report names what each fighter holds and
// the bullets in flight, and a second run of the same seed reports the same fight to the byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "content/WeaponTemplates.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

struct WeaponFight : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;

    // One run from a fresh install; the report's text.
    std::string run(const std::string& name) {
        Options options;
        options.scene = "Classic_5";
        options.autoplay = true;
        options.seed = 7;
        options.frames = 900;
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

TEST_F(WeaponFight, WeaponHitsAreRuleBAndTheSameSeedRepeatsThem) {
    std::string first = run("a");
    json report = json::parse(first);
    ASSERT_TRUE(report["bulletsInFlight"].is_number_integer()) << report["bulletsInFlight"];
    int weaponHits = 0;
    int damagingWeaponHits = 0;
    int armed = 0;
    for (const json& fighter : report["fighters"]) {
        ASSERT_TRUE(fighter.contains("weapon")) << fighter["name"];
        if (fighter["weapon"].is_string()) {
            EXPECT_TRUE(isWeaponTemplate(fighter["weapon"].get<std::string>())) << fighter["weapon"];
            ++armed;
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
    EXPECT_GT(armed, 0);
    EXPECT_EQ(first, run("b"));
}

}  // namespace
