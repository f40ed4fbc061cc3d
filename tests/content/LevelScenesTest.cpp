// The level and two-player scenes: the level files' scenes are registered after the fixed
// ones, a level scene holds what its file says, a level started by name fills RAMMode as the
// level list would, and a broken level file sends the game back to the menu without a stored
// write (a headless run stops non-zero instead).
#include "content/LevelScenes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "combat/HealthScript.h"
#include "combat/StickWeaponScript.h"
#include "combat/TypeAttack.h"
#include "content/EnemyVariants.h"
#include "content/LevelFault.h"
#include "content/LevelFile.h"
#include "content/LevelStart.h"
#include "content/Scenes.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/PlayerMovement.h"
#include "fighters/PlayerNumberTwoMovement.h"
#include "frame/RAMMode.h"
#include "frame/SetupScript.h"
#include "modes/EnemiesManager.h"
#include "presentation/CameraScript.h"
#include "presentation/SlowMotionScript.h"
#include "tests/fighters/FighterFixture.h"
#include "tests/support/InstalledStore.h"
#include "tests/support/TempFolder.h"

namespace {

// A resource folder holding a copy of the shipped level files, set as the root for one test.
class CopiedLevels {
public:
    // The old root is remembered first, because both copies read from it and the destructor puts
    // it back. A test creates this object before it registers or loads scenes, so that the game
    // reads the copies and a test can break them while the shipped files stay as they are.
    CopiedLevels() : saved_(engine::Resources::root()) {
        std::filesystem::copy(saved_ / "levels", folder_.path() / "levels", std::filesystem::copy_options::recursive);
        std::error_code ec;
        // The overload taking an error code doesn't throw, so a resource root without a
        // Localization folder still gives a usable copy. The copy of the levels above has no such
        // allowance: if it fails, it throws and the test fails at once.
        std::filesystem::copy(saved_ / "Localization", folder_.path() / "Localization",
                              std::filesystem::copy_options::recursive, ec);
        engine::Resources::setRoot(folder_.path());
    }
    // The destructor body runs before the members are destroyed, so the root already points back
    // at the old folder by the time the temporary one goes.
    ~CopiedLevels() { engine::Resources::setRoot(saved_); }
    // Takes the name without its extension and replaces the whole file. The temporary stream
    // closes at the end of the statement, so the text is on disk when the call returns.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_.path() / "levels" / (name + ".json")) << text;
    }
    std::filesystem::path file(const std::string& name) const { return folder_.path() / "levels" / (name + ".json"); }

private:
    std::filesystem::path saved_;
    testing_support::TempFolder folder_;
};

// Taking the fault on both sides of a test empties it: one left by an earlier test can't be
// mistaken for this test's, and one raised here doesn't reach the next.
struct LevelScenes : FighterFixture {
    testing_support::InstalledStore store;
    void SetUp() override { LevelFault::take(); }
    void TearDown() override { LevelFault::take(); }
};

TEST_F(LevelScenes, LevelFilesAreRegisteredAfterTheFixedScenes) {
    registerScenes(engine);
    // The position in this list is the scene index being checked, and its length, 8, is also the
    // index where the level scenes must begin. A new fixed scene therefore has to be added here at
    // its own place.
    const char* expected[] = {"MainMenu", "Arena", "Arena2P", "Sandbox", "Sandbox3", "Fight", "2 Player", "2PlayerBoxer"};
    for (int index = 0; index < static_cast<int>(std::size(expected)); ++index) {
        const engine::SceneInfo* scene = engine.scenes().find(index);
        ASSERT_NE(scene, nullptr) << index;
        EXPECT_EQ(scene->name, expected[index]);
    }
    // Then the levels in play order, a mode's levels by number (Classic_2 before Classic_10).
    int first = static_cast<int>(std::size(expected));
    // With 8 fixed scenes, Classic_1 is expected at index 8, Classic_2 at 9 and Classic_10 at 17.
    // Sorting by name would put Classic_10 straight after Classic_1 and fail here.
    for (int level = 1; level <= RAMMode::MODEINFOS.front().maxLevel; ++level) {
        const engine::SceneInfo* scene = engine.scenes().find(first + level - 1);
        ASSERT_NE(scene, nullptr) << level;
        EXPECT_EQ(scene->name, "Classic_" + std::to_string(level));
    }
    EXPECT_EQ(engine.scenes().find("modes"), nullptr) << "the mode list is no scene";
    ASSERT_FALSE(RAMMode::MODEINFOS.empty());
    EXPECT_EQ(RAMMode::MODEINFOS.front().keyMode, "Classic");
    EXPECT_FALSE(LevelFault::take()) << "every level of the mode list has its file";
}

TEST_F(LevelScenes, ALevelSceneHoldsWhatItsFileSays) {
    registerScenes(engine);
    std::string error;
    // The expected values are read from the same file the scene is built from, so tuning the
    // numbers in Classic_3 doesn't break the test. What it holds fixed is that they arrive in the
    // scene unchanged.
    auto file = loadLevelFile("Classic_3", error);
    ASSERT_TRUE(file) << error;
    ASSERT_TRUE(engine.loadSceneNow("Classic_3"));
    engine.frame();
    engine::GameObject* manager = engine.find("GameManager");
    ASSERT_NE(manager, nullptr);
    EnemiesManager* roster = manager->getComponent<EnemiesManager>();
    ASSERT_NE(roster, nullptr);
    // Equal sizes are asserted, not just expected, because the loop below indexes both lists with
    // the same counter.
    ASSERT_EQ(roster->enemies.size(), file->enemies.size());
    for (std::size_t i = 0; i < file->enemies.size(); ++i) {
        // The file gives an enemy only its variant name, and the health comes from the variant's
        // table entry. Comparing by index also requires the roster to keep the order of the file.
        const EnemyVariant* variant = enemyVariant(file->enemies[i].variant);
        EXPECT_EQ(roster->enemies[i]->getComponent<HealthScript>()->health, variant->health) << i;
    }
    ASSERT_NE(PlayerMovement::Instance.get(), nullptr);
    EXPECT_EQ(PlayerMovement::Instance->gameObject().getComponent<HealthScript>()->health, file->playerHealth);
    SlowMotionScript* slow = SlowMotionScript::Instance.get();
    ASSERT_NE(slow, nullptr);
    EXPECT_EQ(slow->ortgSizeNormal, file->camera.ortgSizeNormal);
    EXPECT_EQ(slow->ortgSizeMin, file->camera.ortgSizeMin);
    EXPECT_EQ(slow->lookedPlayer, file->camera.lookedPlayer);
    EXPECT_EQ(CameraScript::Instance->rosterEnemies.size(), file->enemies.size());
}

// A level's arena takes the look its file names: Dojo's halves are not Classic's.
TEST_F(LevelScenes, TheArenaTakesTheLevelsLook) {
    registerScenes(engine);
    // The lambda returns the colour by value, so it outlives the next scene load, which replaces
    // the arena it came from. EXPECT is used inside because ASSERT needs a function returning
    // void.
    auto upperHalf = [&](const char* scene) {
        EXPECT_TRUE(engine.loadSceneNow(scene));
        engine.frame();
        return engine.find("Arena")->findChild("UpperHalf")->getComponent<engine::SpriteRenderer>()->color();
    };
    engine::Color classic = upperHalf("Classic_1");
    engine::Color dojo = upperHalf("Dojo_1");
    engine::Color foundry = upperHalf("Foundry_1");
    EXPECT_FALSE(classic == dojo);
    EXPECT_GT(dojo.r, dojo.b) << "the dojo's upper half is red";
    EXPECT_FALSE(foundry == classic);
    EXPECT_FALSE(foundry == dojo);
    // This looks in the scene loaded last, so Foundry_1 has to stay the last call to upperHalf.
    EXPECT_NE(engine.find("Arena")->findChild("FloorSeam"), nullptr) << "the foundry's glowing seam";
}

// The spike strips of a level: one static strip tagged "SPIKES" with the SPIKES attack kind
// where the file lays each, turned as the file says.
TEST_F(LevelScenes, ALevelSceneLaysOutItsSpikeStrips) {
    registerScenes(engine);
    std::string error;
    auto file = loadLevelFile("Foundry_3", error);
    ASSERT_TRUE(file) << error;
    // Without this check a file with no strips would pass, as both lists would be empty and the
    // loop would never run.
    ASSERT_FALSE(file->spikes.empty());
    ASSERT_TRUE(engine.loadSceneNow("Foundry_3"));
    engine.frame();
    std::vector<engine::GameObject*> strips;
    // Other attackers carry a TypeAttack too, so the strips are picked out by their kind. They are
    // then paired with the file's entries by index, which relies on the search returning them in
    // the order of the file.
    for (TypeAttack* kind : engine.findObjectsOfType<TypeAttack>()) {
        if (kind->typeAttack == TYPE_ATTACK::SPIKES) strips.push_back(&kind->gameObject());
    }
    ASSERT_EQ(strips.size(), file->spikes.size());
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const LevelSpikes& want = file->spikes[i];
        engine::GameObject* strip = strips[i];
        EXPECT_TRUE(strip->compareTag(tags::SPIKES));
        EXPECT_EQ(strip->transform().position().xy(), want.position) << i;
        // The angle is compared with a few units of rounding allowed, while position and size must
        // match exactly.
        EXPECT_FLOAT_EQ(strip->transform().rotation(), want.angle) << i;
        EXPECT_EQ(strip->getComponent<engine::BoxCollider2D>()->size(), want.size) << i;
    }
}

// The weapons of a level: one free weapon of its template where the file lays it, and one
// more of each enemy's held template (its holder takes it once the fight runs).
TEST_F(LevelScenes, ALevelSceneLaysOutItsWeapons) {
    registerScenes(engine);
    std::string error;
    auto file = loadLevelFile("Classic_5", error);
    ASSERT_TRUE(file) << error;
    ASSERT_FALSE(file->weapons.empty());
    ASSERT_TRUE(engine.loadSceneNow("Classic_5"));
    engine.frame();
    // Lying and held weapons are counted together by template: one lying on the floor and two
    // enemies holding the same template make an expected count of 3.
    std::map<std::string, int> expected;
    for (const LevelWeapon& weapon : file->weapons) ++expected[weapon.templateName];
    for (const LevelEnemy& enemy : file->enemies) {
        if (!enemy.weapon.empty()) ++expected[enemy.weapon];
    }
    std::map<std::string, int> built;
    for (StickWeaponScript* weapon : engine.findObjectsOfType<StickWeaponScript>()) {
        // Objects flagged isNunchakeChil are skipped, as counting them would raise the total above
        // what the file lists.
        if (!weapon->isNunchakeChil) ++built[weapon->gameObject().name()];
    }
    EXPECT_EQ(built, expected);
    for (const LevelWeapon& weapon : file->weapons) {
        // The counts alone don't show where a weapon is. Here each one in the file needs a match
        // of the same name, with no parent, less than 0.001 from its place, since a frame has
        // already run.
        bool lying = false;
        for (StickWeaponScript* w : engine.findObjectsOfType<StickWeaponScript>()) {
            engine::GameObject& o = w->gameObject();
            lying = lying || (o.name() == weapon.templateName && o.parent() == nullptr &&
                              (o.transform().position().xy() - weapon.position).length() < 1e-3f);
        }
        EXPECT_TRUE(lying) << weapon.templateName;
    }
}

// The first fighter is the player on the primary controls; the second, on the second
// controls, is the roster's only enemy. The boxer scene's camera frames the boxer way.
TEST_F(LevelScenes, TwoPlayerScenesPutTheSecondPlayerOnTheRoster) {
    registerScenes(engine);
    // Both scenes are loaded in turn into the same engine, so the Instance pointers are fetched
    // anew on each pass and not kept across a load.
    for (const char* scene : {"2 Player", "2PlayerBoxer"}) {
        ASSERT_TRUE(engine.loadSceneNow(scene));
        engine.frame();
        EnemiesManager* roster = EnemiesManager::Instance.get();
        ASSERT_NE(roster, nullptr) << scene;
        ASSERT_EQ(roster->enemies.size(), 1u) << scene;
        ASSERT_NE(PlayerNumberTwoMovement::Instance.get(), nullptr) << scene;
        // Comparing addresses shows that the roster's entry is the second player's own object, not
        // another enemy beside it.
        EXPECT_EQ(&PlayerNumberTwoMovement::Instance->gameObject(), roster->enemies[0].get()) << scene;
        ASSERT_NE(PlayerMovement::Instance.get(), nullptr) << scene;
        EXPECT_EQ(PlayerMovement::Instance->gameObject().getComponent<SetupScript>()->nameLayer_body, "Player");
        // The name is wrapped in a string so that the text is compared; two plain character
        // pointers would compare addresses.
        EXPECT_EQ(CameraScript::Instance->modeBoxer, std::string(scene) == "2PlayerBoxer");
    }
}

// A level started by name fills RAMMode as its level button would: replay exactly when the
// stored level key holds a won state.
TEST_F(LevelScenes, ALevelStartFillsRAMModeFromTheModeList) {
    registerScenes(engine);
    // 0 is the value of a level never reached and 4 that of one reachable but not yet won, so
    // neither is a replay. 1 and 3 both count as won.
    struct Case {
        int stored;
        bool replay;
    };
    for (const Case c : {Case{0, false}, Case{4, false}, Case{1, true}, Case{3, true}}) {
        engine::PlayerPrefs::SetInt("Classic3", c.stored);
        auto level = levelOfScene("Classic_3");
        ASSERT_TRUE(level);
        prepareLevelStart(level->modeKey, level->level);
        EXPECT_EQ(RAMMode::nameMode, "Classic");
        EXPECT_EQ(RAMMode::nameLevel, "3");
        EXPECT_EQ(RAMMode::maxlevel, 15);
        EXPECT_EQ(RAMMode::nameUI, "Classic");
        EXPECT_EQ(RAMMode::keyModeNext, "Dojo") << "the mode after Classic";
        EXPECT_EQ(RAMMode::replay, c.replay) << c.stored;
    }
    // Refused are fixed scenes, numbers outside 1 to 15, a number with a leading zero, a missing
    // number and a mode that isn't listed. Refusing Classic_03 leaves each level a single valid
    // name.
    for (const char* other : {"Fight", "Classic_0", "Classic_16", "Classic_03", "Classic_", "Hard_1", "2 Player"}) {
        EXPECT_FALSE(levelOfScene(other)) << other;
    }
}

TEST_F(LevelScenes, ABrokenLevelGoesBackToTheMenuWithoutAStoredWrite) {
    CopiedLevels levels;
    levels.write("Classic_2", R"({"arena": {"halfWidth": 18, "halfHeight": "tall"}})");
    registerScenes(engine);
    // The menu has been open today, so going back to it writes nothing either.
    ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
    engine.frame();
    // Saving here clears pending writes, so the unsaved check at the end can only be tripped by
    // what the broken level does. The entries are then copied for comparison.
    store.store().save();
    auto before = store.store().entries();
    // The load itself still returns true for a broken level; the failure is reported through
    // LevelFault and the log.
    ASSERT_TRUE(engine.loadSceneNow("Classic_2"));
    auto fault = LevelFault::take();
    ASSERT_TRUE(fault);
    EXPECT_EQ(*fault, levels.file("Classic_2").string() +
                          ": \"arena.halfHeight\": must be a number; back to the main menu");
    EXPECT_TRUE(engine::Log::contains("\"arena.halfHeight\": must be a number"));
    EXPECT_EQ(engine.find("GameManager"), nullptr);
    // The return to the menu isn't complete when the load returns, so frames are run before the
    // active scene is checked.
    engine.runFrames(2);
    EXPECT_EQ(engine.activeScene()->name, "MainMenu");
    EXPECT_EQ(store.store().entries(), before);
    EXPECT_FALSE(store.store().hasUnsavedWrites());
}

// However many level files a mode lacks, the fault is one line naming the mode list's field.
TEST_F(LevelScenes, AModeLevelWithoutItsFileIsOneFaultOfTheModeList) {
    CopiedLevels levels;
    // Three files are removed, including the last level's, yet the message names just the lowest
    // missing one, Classic_4.
    for (const char* name : {"Classic_4", "Classic_5", "Classic_15"}) std::filesystem::remove(levels.file(name));
    engine::Log::clear();
    registerScenes(engine);
    EXPECT_EQ(engine.scenes().find("Classic_4"), nullptr);
    auto fault = LevelFault::take();
    ASSERT_TRUE(fault);
    EXPECT_EQ(*fault, levels.file("modes").string() +
                          ": \"modes[0].maxLevel\": is 15, but the level file levels/Classic_4.json is missing");
    std::vector<std::string> errors;
    for (const engine::LogLine& line : engine::Log::lines()) {
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    }
    // Comparing the whole list rules out a further error line for Classic_5 or Classic_15.
    EXPECT_EQ(errors, std::vector<std::string>{*fault});
}

// A level naming an unknown enemy variant is one error line, naming the file and the field.
TEST_F(LevelScenes, AnUnknownVariantIsOneLineNamingTheFile) {
    CopiedLevels levels;
    // Apart from the variant the file is complete, so no other field can add an error line.
    levels.write("Classic_2", R"({"arena": {"halfWidth": 18, "halfHeight": 10},
      "player": {"position": [0, -7.5], "health": 25}, "enemies": [{"variant": "giant", "position": [-12, -7.5]}],
      "camera": {"ortgSizeNormal": 11, "ortgSizeMin": 9.5, "ortgSizeMax": 11, "timeScale": 1, "smooth": 0,
                 "speedZoomOut": 0, "lookedPlayer": true, "stopcam": false}, "endMode": false})");
    registerScenes(engine);
    // The log is cleared after registration, leaving only the errors of the load to be counted.
    engine::Log::clear();
    ASSERT_TRUE(engine.loadSceneNow("Classic_2"));
    std::vector<std::string> errors;
    for (const engine::LogLine& line : engine::Log::lines()) {
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    }
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and leaves the end of the line open.
    EXPECT_EQ(errors[0].rfind(levels.file("Classic_2").string() +
                                  ": \"enemies[0].variant\": is not an enemy variant: \"giant\"", 0),
              0u)
        << errors[0];
}

// These tests build a whole session from options instead of using the fighter fixture's engine.
// The data folder is temporary, so each test begins as a fresh install, and two frames keep the
// headless runs short.
struct LevelRuns : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder data;
    Options options;
    void SetUp() override {
        LevelFault::take();
        options.dataDir = data.path().string();
        options.frames = 2;
    }
    void TearDown() override { LevelFault::take(); }
};

TEST_F(LevelRuns, TheCommandLineStartsALevelAsItsButtonWould) {
    options.scene = "Classic_4";
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    EXPECT_EQ(RAMMode::nameMode, "Classic");
    EXPECT_EQ(RAMMode::nameLevel, "4");
    EXPECT_FALSE(RAMMode::replay) << "a fresh install has not won it";
    EXPECT_EQ(BadLogic::speedVelocity, 1.0f) << "the stored game speed is copied";
}

TEST_F(LevelRuns, AHeadlessRunOfABrokenLevelStopsWithoutAStoredWrite) {
    CopiedLevels levels;
    options.scene = "Arena";
    // A good run comes first so that the first-run values are already stored. Otherwise the broken
    // run might add them itself and the comparison at the end would fail.
    ASSERT_EQ(runHeadless(options), 0) << "a fresh install's first-run values";
    // Each call opens the store again from the folder, so it sees what a run left on disk and not
    // what one held in memory.
    auto stored = [&] { return engine::KeyValueStore(data.path()).entries(); };
    auto before = stored();
    levels.write("Classic_1", R"({"arena": {"halfWidth": 18, "halfHeight": 10}, "player": 1})");
    options.scene = "Classic_1";
    EXPECT_EQ(runHeadless(options), 2);
    EXPECT_TRUE(engine::Log::contains(levels.file("Classic_1").string() + ": \"player\": must be an object"));
    EXPECT_EQ(stored(), before);
}

TEST_F(LevelRuns, AHeadlessRunWithABrokenModeListStops) {
    CopiedLevels levels;
    levels.write("modes", "{\"modes\": [}");
    // Arena is not a level, yet the run must still stop: an unreadable mode list is fatal
    // whichever scene was asked for.
    options.scene = "Arena";
    EXPECT_EQ(runHeadless(options), 2);
    EXPECT_TRUE(engine::Log::contains(levels.file("modes").string() + ": is not valid JSON"));
}

}  // namespace
