// A headless run whose saved progress could not be written fails: it exits 2, and its last
// error line says the changes are lost. A run whose failed save is written later succeeds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using testing_support::FileSizeLimit;

struct SaveFailureRun : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    Options options;
    void SetUp() override {
        options.headless = true;
        options.renderer = "null";
        options.frames = 3;
    }
    int run(const fs::path& dataDir) {
        options.dataDir = dataDir.string();
        engine::Log::clear();
        return runHeadless(options);
    }
    std::string lastError() const {
        std::string last;
        for (const auto& line : engine::Log::lines()) {
            if (line.level == engine::LogLevel::Error) last = line.text;
        }
        return last;
    }
};

// Data folders the store cannot write in: every save of the first-run values fails.
TEST_F(SaveFailureRun, UnusableDataFolderExitsTwo) {
    std::ofstream(folder / "a-file") << "not a folder";
    fs::create_directories(folder / "db-is-a-folder" / engine::KeyValueStore::kFileName);
    struct Case {
        const char* name;
        fs::path dataDir;
    };
    for (const Case& c : {Case{"a file", folder / "a-file"}, Case{"under a file", folder / "a-file" / "data"},
                          Case{"the save file is a folder", folder / "db-is-a-folder"},
                          Case{"a device", fs::path("/dev/null")}}) {
        EXPECT_EQ(run(c.dataDir), 2) << c.name;
        const std::string last = lastError();
        EXPECT_NE(last.find((c.dataDir / engine::KeyValueStore::kFileName).string()), std::string::npos) << last;
        EXPECT_NE(last.find("lost"), std::string::npos) << last;
    }
}

// A level played on a disk with no room left for the log of its saves: the run goes on with
// its progress in memory and fails at the end. The same run with room exits 0.
TEST_F(SaveFailureRun, DiskWithoutRoomForTheSavesExitsTwo) {
    const fs::path data = folder / "data";
    ASSERT_EQ(run(data), 0) << "the first run stores the first-run values";
    options.scene = "Classic_1";
    options.autoplay = true;
    options.frames = 120;
    {
        // Below the size of the smallest log, above the store file's own pages.
        FileSizeLimit limit(4096);
        EXPECT_EQ(run(data), 2);
    }
    EXPECT_NE(lastError().find("lost"), std::string::npos) << lastError();
    EXPECT_EQ(run(data), 0) << lastError();
    EXPECT_EQ(lastError(), "");
}

}  // namespace
