/*
 * Checks how resource names are judged, how texts are loaded and listed under the root, what the
 * default root holds, and where sounds are looked for. The root is static state shared by the
 * tests in the process. Those that change it save the old value first and set it back at the end,
 * because the default root test reads whatever is set when it runs.
 */
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

#include "tests/engine/TestEngine.h"
#include "tests/support/TempFolder.h"

namespace {

struct NameCase {
    const char* name;
    bool valid;
};

// A name is parts joined by single forward slashes, and a space within a part is fine. An empty
// part, as in "levels//x" or after a trailing slash, is refused, and so are dot parts, a leading
// slash and a backslash.
TEST(Resources, NamesStayInsideTheFolder) {
    const NameCase cases[] = {
        {"levels/Classic_1", true}, {"Localization/DefaultLanguage", true}, {"levels/2 Player", true},
        {"", false}, {"/etc/passwd", false}, {"../secret", false}, {"levels/../../x", false},
        {"levels//x", false}, {"levels/./x", false}, {"levels\\x", false}, {"levels/", false},
    };
    for (const NameCase& c : cases) EXPECT_EQ(engine::Resources::validName(c.name), c.valid) << c.name;
}

TEST(Resources, LoadsAndListsFromTheRoot) {
    testing_support::TempFolder folder;
    testing_support::QuietLog quiet;
    std::filesystem::create_directories(folder.path() / "levels");
    std::ofstream(folder.path() / "levels" / "A.json") << "{}";
    std::ofstream(folder.path() / "levels" / "B.txt") << "no";
    // This file really exists where "levels/../outside" leads, so the failed load below is due to
    // the name and not to a missing file.
    std::ofstream(folder.path() / "outside.json") << "secret";
    std::filesystem::path saved = engine::Resources::root();
    // The root itself may contain "..", since the rule on dot parts applies to names and not to
    // the folder they are joined to.
    engine::Resources::setRoot(folder.path() / "levels" / "..");

    EXPECT_EQ(engine::Resources::loadText("levels/A", ".json"), "{}");
    EXPECT_FALSE(engine::Resources::loadText("levels/missing", ".json"));
    EXPECT_FALSE(engine::Resources::loadText("levels/../outside", ".json"));
    // The listed name keeps its folder but drops the extension, so it can be handed back to
    // loadText with the same ".json". B.txt is left out.
    EXPECT_EQ(engine::Resources::list("levels", ".json"), std::vector<std::string>{"levels/A"});

    engine::Resources::setRoot(saved);
}

// One folder holds everything the game reads, and no code: the build's asset folder.
TEST(Resources, TheDefaultRootHoldsEveryKindOfAsset) {
    const std::filesystem::path root = engine::Resources::root();
    for (const char* file : {"levels/modes.json", "levels/Classic_1.json", "Localization/DefaultLanguage.txt",
                             "Localization/ChineseSimplified.txt", "sounds/hit.wav", "sounds/music_menu.wav",
                             "fonts/NotoSansCJK-Regular.otf", "fonts/NotoSansCJK-Bold.otf"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(root / file)) << file;
    }
    EXPECT_FALSE(std::filesystem::exists(root / "Scenes.cpp"));
    EXPECT_FALSE(std::filesystem::exists(root / "levels" / "README.md"));
}

// Sounds are found under whatever root is set, as the texts are.
TEST(Resources, SoundsFollowTheRoot) {
    engine::Engine engine;
    engine::AudioSystem& audio = engine::AudioSystem::of(engine);
    EXPECT_EQ(std::filesystem::path(audio.soundFolder()), engine::Resources::root() / "sounds");
    std::filesystem::path saved = engine::Resources::root();
    // The audio system already exists here, so its folder must be worked out from the current root
    // when asked, not fixed at creation.
    engine::Resources::setRoot("/elsewhere");
    EXPECT_EQ(audio.soundFolder(), "/elsewhere/sounds");
    engine::Resources::setRoot(saved);
    // A folder set explicitly takes over from the root and is returned as given, without "sounds"
    // added.
    audio.setSoundFolder("/chosen");
    EXPECT_EQ(audio.soundFolder(), "/chosen");
}

}  // namespace
