/*
 * Checks how the data folder is chosen from a command line value, an environment variable and a
 * preference path, in that order, and that the player store opens its file in the folder it is
 * given. Environment changes are scoped, so each case starts from the surroundings of the one
 * before it, restored.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for one scope.
class ScopedVariable {
public:
    // An absent value clears the variable, while an empty string sets it to empty; the cases below
    // need both.
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied because the pointer from getenv may not survive the setenv that
        // follows.
        if (const char* old = getenv(name)) old_ = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(DataFolder, CommandLineBeatsEnvironmentBeatsPreferencePath) {
    testing_support::TempFolder home;
    // Points the preference path into the temporary folder, so the test makes no folder in the
    // user's real home.
    ScopedVariable xdg("XDG_DATA_HOME", home.path().string());
    const fs::path prefPath = home.path() / engine::kPrefOrganisation / engine::kPrefApplication;
    struct Case {
        const char* name;
        std::string commandLine;
        std::optional<std::string> environment;
        fs::path expected;
    };
    const Case cases[] = {
        {"command line wins", "/profiles/a", std::string("/profiles/b"), "/profiles/a"},
        {"environment next", "", std::string("/profiles/b"), "/profiles/b"},
        {"empty environment is unset", "", std::string(""), prefPath},
        {"preference path last", "", std::nullopt, prefPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedVariable env(engine::kDataDirVariable, c.environment);
        EXPECT_EQ(fs::path(engine::resolveDataFolder(c.commandLine)).lexically_normal(),
                  c.expected.lexically_normal());
    }
    // Only the last two cases resolve to this path.
    EXPECT_TRUE(fs::is_directory(prefPath)) << "the preference folder is made on first use";
}

TEST(DataFolder, PlayerStoreLivesInTheChosenFolder) {
    testing_support::QuietLog quiet;
    testing_support::TempFolder folder;
    auto store = engine::openPlayerStore(folder.path().string());
    EXPECT_EQ(store->filePath(), folder.path() / engine::KeyValueStore::kFileName);
}
