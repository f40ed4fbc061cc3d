// --list-scenes prints every registered scene, the level scenes among them, one line each:
// build index, tab, name.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "content/Game.h"
#include "engine/core/Engine.h"

namespace {

// Builds the expected listing in-process from the registry that registerGame fills, then runs the
// real binary through a shell pipe and compares its stdout byte for byte, so the order of the
// scenes and the tab and newline layout count as much as the names.
TEST(ListScenes, PrintsEveryRegisteredSceneWithItsBuildIndex) {
    engine::Engine engine;
    registerGame(engine);
    std::string expected;
    for (const engine::SceneInfo& scene : engine.scenes().all()) {
        expected += std::to_string(scene.buildIndex) + "\t" + scene.name + "\n";
    }
    ASSERT_NE(engine.scenes().find("Classic_1"), nullptr) << "the level scenes are registered";

    std::string command = std::string("'") + SPLITFALL_BINARY + "' --list-scenes 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string printed;
    char buffer[4096];
    // Reads to the end before pclose, so the program can finish writing and its exit code is its
    // own.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) printed.append(buffer, n);
    EXPECT_EQ(pclose(out), 0);
    EXPECT_EQ(printed, expected);
}

}  // namespace
