/*
 * Checks which resource names are accepted, and that loading and listing work from a root that can
 * be changed. The root is shared static state, so the test that moves it puts the old one back,
 * which the default root test depends on.
 */
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/TestEngine.h"
#include "tests/support/TempFolder.h"

namespace {

struct NameCase {
    const char* name;
    bool valid;
};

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
    // This file lies within the root set below, so "levels/../outside" would find it; only the
    // check on the name can make that load fail.
    std::ofstream(folder.path() / "outside.json") << "secret";
    std::filesystem::path saved = engine::Resources::root();
    engine::Resources::setRoot(folder.path() / "levels" / "..");

    EXPECT_EQ(engine::Resources::loadText("levels/A", ".json"), "{}");
    EXPECT_FALSE(engine::Resources::loadText("levels/missing", ".json"));
    EXPECT_FALSE(engine::Resources::loadText("levels/../outside", ".json"));
    // Listed names keep the folder and lose the extension, so they can be passed straight to
    // loadText. B.txt is filtered out.
    EXPECT_EQ(engine::Resources::list("levels", ".json"), std::vector<std::string>{"levels/A"});

    engine::Resources::setRoot(saved);
}

TEST(Resources, TheDefaultRootIsTheContentFolder) {
    EXPECT_TRUE(std::filesystem::exists(engine::Resources::root() / "Scenes.cpp"));
}

}  // namespace
