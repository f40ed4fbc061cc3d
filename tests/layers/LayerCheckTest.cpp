// The layer check on small made-up trees: each row writes a few files and says whether the
// check lets them through and, if not, the line it must print. (ctest's `layers` runs the
// same check on the repository.)
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/layers/ScriptOnTree.h"
#include "tests/support/CaseName.h"

namespace {

using File = testing_support::TreeFile;

// Rows fill these fields by position, so keep their order in step with the table.
struct LayerCase {
    const char* name;
    // Paths start at the made-up tree's root, and the folder in a path is what places the file in
    // a layer. A row that needs exceptions adds scripts/layers.allow here as one more file.
    std::vector<File> files;
    bool passes;
    const char* message;  // a line the check prints when it fails
};

struct LayerCheck : ::testing::TestWithParam<LayerCase> {};

// Runs the script on the row's files and judges it by exit status first, then by the message when
// the row expects a refusal.
TEST_P(LayerCheck, LetsDownwardIncludesThroughAndNamesEveryOther) {
    const LayerCase& c = GetParam();
    // The middle argument holds the script's options; no row here needs its own, so LayerCase has
    // no field for them.
    testing_support::ScriptOutcome out = testing_support::runScriptOnTree("check-layers.sh", "", c.files);
    // A refusal must be exactly 1, so a script that breaks off with another status fails the row.
    // The check does not end the test, so a wrong message is still reported beside a wrong status.
    EXPECT_EQ(out.status, c.passes ? 0 : 1) << out.output;
    // Passing rows have no line to look for, so their message is not read.
    if (!c.passes) {
        // Long messages in the table are split into adjacent literals, which the language joins,
        // so the script has to print them as one unbroken line.
        EXPECT_NE(out.output.find(c.message), std::string::npos) << out.output;
    }
}

// Shared by the two rows that differ only in their allow list: combat/ calling up into modes/
// passes when the list names combat/Part.cpp and fails when it names combat/Other.cpp.
const char* const kManagerCall = "#include \"modes/EnemiesManager.h\"\n";

INSTANTIATE_TEST_SUITE_P(
    Trees, LayerCheck,
    ::testing::Values(
        LayerCase{"PhysicsOnCore", {{"engine/physics/World.cpp", "#include \"engine/core/Engine.h\"\n"}}, true, ""},
        LayerCase{"CoreOnPhysics",
                  {{"engine/core/Engine.cpp", "#include \"engine/physics/PhysicsWorld.h\"\n"}},
                  false,
                  "check-layers: engine/core/Engine.cpp:1: includes \"engine/physics/PhysicsWorld.h\": "
                  "engine/core/ is the ground and may include only engine/core/"},
        LayerCase{"InputOnRenderSideways",
                  {{"engine/input/Stick.h", "#pragma once\n#include \"engine/render/Drawable.h\"\n"}},
                  false,
                  "check-layers: engine/input/Stick.h:2: includes \"engine/render/Drawable.h\": engine/input/ "
                  "stands on engine/core/ only"},
        LayerCase{"UiOnRenderAndInput",
                  {{"engine/ui/View.cpp", "#include \"engine/render/Drawable.h\"\n#include \"engine/input/Stick.h\"\n"}},
                  true, ""},
        LayerCase{"UiOnPlatform",
                  {{"engine/ui/View.cpp", "#include \"engine/platform/Store.h\"\n"}},
                  false,
                  "engine/ui/View.cpp:1: includes \"engine/platform/Store.h\": engine/ui/ may include only"},
        LayerCase{"EngineOnGame",
                  {{"engine/render/Sprite.cpp", "  #  include \"frame/Vocabulary.h\"\n"}},
                  false,
                  "engine/render/Sprite.cpp:1: includes \"frame/Vocabulary.h\": engine/render/ stands on engine/core/ only"},
        LayerCase{"CombatOnFighters", {{"combat/Health.cpp", "#include \"fighters/MovementScript.h\"\n"}}, true, ""},
        LayerCase{"FightersOnCombat",
                  {{"fighters/Steering.cpp", "#include \"engine/core/Engine.h\"\n#include \"combat/HealthScript.h\"\n"}},
                  false,
                  "check-layers: fighters/Steering.cpp:2: includes \"combat/HealthScript.h\": fighters/ is below combat/"},
        // The foundations sit low: every subsystem may use settings/ and services/, not the reverse.
        LayerCase{"FightersOnSettings", {{"fighters/Steer.cpp", "#include \"settings/SoundManager.h\"\n"}}, true, ""},
        LayerCase{"SettingsOnFighters",
                  {{"settings/Sound.cpp", "#include \"fighters/MovementScript.h\"\n"}},
                  false,
                  "check-layers: settings/Sound.cpp:1: includes \"fighters/MovementScript.h\": settings/ is below fighters/"},
        LayerCase{"PresentationOnServices", {{"presentation/Fx.cpp", "#include \"services/GameSdkRellum.h\"\n"}}, true, ""},
        LayerCase{"ListedManagerCall",
                  {{"combat/Part.cpp", kManagerCall},
                   {"scripts/layers.allow", "# the roster\ncombat/Part.cpp modes/EnemiesManager.h\n"}},
                  true, ""},
        LayerCase{"ListedForAnotherFile",
                  {{"combat/Part.cpp", kManagerCall}, {"scripts/layers.allow", "combat/Other.cpp modes/EnemiesManager.h\n"}},
                  false,
                  "combat/Part.cpp:1: includes \"modes/EnemiesManager.h\": combat/ is below modes/"},
        LayerCase{"UnlistedHeaderBesideTheManager",
                  {{"combat/Part.cpp", "#include \"modes/EnemiesManager.h\"\n#include \"modes/Roster.h\"\n"},
                   {"scripts/layers.allow", "combat/Part.cpp modes/EnemiesManager.h\n"}},
                  false,
                  "combat/Part.cpp:2: includes \"modes/Roster.h\": combat/ is below modes/"},
        LayerCase{"ListedDownwardInclude",
                  {{"combat/Part.cpp", "#include \"presentation/SlowMotionScript.h\"\n"},
                   {"scripts/layers.allow", "combat/Part.cpp presentation/SlowMotionScript.h\n"}},
                  false,
                  "scripts/layers.allow:1: \"combat/Part.cpp\" including \"presentation/SlowMotionScript.h\" is not an "
                  "upward call between game folders"},
        LayerCase{"ListedEngineInclude",
                  {{"engine/core/Engine.cpp", "#include \"engine/physics/PhysicsWorld.h\"\n"},
                   {"scripts/layers.allow", "engine/core/Engine.cpp engine/physics/PhysicsWorld.h\n"}},
                  false,
                  "scripts/layers.allow:1: \"engine/core/Engine.cpp\" including \"engine/physics/PhysicsWorld.h\" is "
                  "not an upward call between game folders"},
        LayerCase{"StaleListing",
                  {{"combat/Part.cpp", "#include \"combat/Part.h\"\n"},
                   {"scripts/layers.allow", "combat/Part.cpp modes/EnemiesManager.h\n"}},
                  false,
                  "scripts/layers.allow:1: \"combat/Part.cpp modes/EnemiesManager.h\" is listed but no longer "
                  "included"},
        LayerCase{"ContentOnApp",
                  {{"content/Scenes.cpp", "#include \"app/Options.h\"\n"}},
                  false,
                  "content/Scenes.cpp:1: includes \"app/Options.h\": content/ may include engine/ and the game folders only"},
        LayerCase{"AppOnEverything",
                  {{"app/Main.cpp", "#include \"content/Game.h\"\n#include \"settings/Audio.h\"\n#include \"engine/ui/View.h\"\n"}},
                  true, ""}),
    testing_support::CaseName{});

}  // namespace
