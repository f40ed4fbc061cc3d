#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Sqlite.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/TempFolder.h"

using engine::KeyValueStore;
using testing_support::TempFolder;

namespace {

constexpr int kSavesPerProcess = 60;

// Waits on `gate` until the parent opens it, then saves one key per group plus a key both
// processes share. Exits 0 when every save succeeded.
[[noreturn]] void writeInChild(const std::filesystem::path& folder, int gate, const std::string& name) {
    engine::Log::setEcho(false);
    char go;
    (void)!read(gate, &go, 1);
    bool allSaved = true;
    {
        KeyValueStore store(folder);
        for (int i = 0; i < kSavesPerProcess; ++i) {
            store.setInt(name + std::to_string(i), i);
            store.setString("last writer", name);
            allSaved = store.save() && allSaved;
        }
    }
    _exit(allSaved ? 0 : 1);
}

class StoreConcurrencyTest : public ::testing::Test {
protected:
    testing_support::QuietLog quiet;
    TempFolder folder;
};

}  // namespace

// Two processes open, create and write the same fresh file at once; each waits its turn.
TEST_F(StoreConcurrencyTest, TwoProcessesWritingAtOnceBothSucceed) {
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    pid_t children[2];
    const std::string names[2] = {"first ", "second "};
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            close(gate[1]);
            writeInChild(folder.path(), gate[0], names[c]);
        }
    }
    close(gate[0]);
    close(gate[1]);  // both children read end-of-file and start together
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed in a child";
    }
    KeyValueStore store(folder.path());
    for (const auto& name : names) {
        for (int i = 0; i < kSavesPerProcess; ++i) {
            EXPECT_TRUE(store.hasKey(name + std::to_string(i))) << name << i;
        }
    }
    EXPECT_TRUE(store.getString("last writer") == names[0] || store.getString("last writer") == names[1]);
    engine::SqliteDatabase check;
    ASSERT_EQ(check.open(store.filePath().string(), false, true), 0);
    std::string verdict;
    EXPECT_EQ(check.queryText("PRAGMA integrity_check", verdict), 0);
    EXPECT_EQ(verdict, "ok");
}

// A save that outwaits the busy timeout fails with a clear line and keeps its writes for
// the next save.
TEST_F(StoreConcurrencyTest, SaveBlockedByAnotherWriterIsRetriedAtTheNextSave) {
    KeyValueStore store(folder.path(), {.busyTimeoutMs = 50});
    store.setInt("COIN", 300);
    ASSERT_TRUE(store.save());

    engine::SqliteDatabase other;
    ASSERT_EQ(other.open(store.filePath().string(), false), 0);
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), 0);
    store.setInt("COIN", 350);
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(engine::Log::contains("locked"));
    EXPECT_TRUE(engine::Log::contains(store.filePath().string()));
    ASSERT_EQ(other.exec("ROLLBACK"), 0);

    EXPECT_TRUE(store.save());
    EXPECT_EQ(KeyValueStore(folder.path()).getInt("COIN"), 350);
}
