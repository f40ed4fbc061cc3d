// A game in a window holds its data folder: a second one started on the same folder says so
// in one line and exits 2 before it opens a window; headless runs are not held back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/DataFolderLock.h"
#include "tests/support/ShellRun.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::Outcome;

// Runs the binary on `dataDir` with `args`. SDL is given a video driver that does not exist,
// so a window run that gets past the lock stops at once, finding no display.
Outcome run(const testing_support::TempFolder& scratch, const std::filesystem::path& dataDir, const std::string& args) {
    const std::string command = std::string("SDL_VIDEODRIVER=splitfall-test-none '") + SPLITFALL_BINARY +
                                "' --data-dir '" + dataDir.string() + "' " + args;
    return testing_support::runShell(command, scratch / "stderr.txt");
}

}  // namespace

TEST(WindowLock, SecondGameOnTheSameDataFolderStopsWithOneLine) {
    testing_support::TempFolder scratch;
    const std::filesystem::path data = scratch / "data";
    engine::DataFolderLock playing;  // this process stands for the game already playing
    std::string problem;
    ASSERT_EQ(playing.acquire(data, problem), engine::DataFolderLock::Result::Held) << problem;

    Outcome second = run(scratch, data, "");
    EXPECT_EQ(second.code, 2) << second.stderrText;
    ASSERT_EQ(second.errors.size(), 1u) << second.stderrText;
    EXPECT_NE(second.errors[0].find(data.string()), std::string::npos) << second.errors[0];
    EXPECT_EQ(second.stderrText.find("no display"), std::string::npos) << "it went on to open a window";

    Outcome headless = run(scratch, data, "--headless --frames 3");
    EXPECT_EQ(headless.code, 0) << headless.stderrText;

    playing.release();
    Outcome alone = run(scratch, data, "");
    EXPECT_EQ(alone.code, 1) << "with the folder free the run goes on, to find no display:\n" << alone.stderrText;
    EXPECT_TRUE(alone.errors.empty()) << alone.stderrText;
}
