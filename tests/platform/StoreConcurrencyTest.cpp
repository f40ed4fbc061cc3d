#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Sqlite.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/TempFolder.h"

using engine::KeyValueStore;
using testing_support::TempFolder;

namespace {

// Waits on `gate` until the parent closes it, then saves `saves` times one key per group
// plus a key every process shares. Exits 0 when every save succeeded.
[[noreturn]] void writeInChild(const std::filesystem::path& folder, int gate, const std::string& name, int saves) {
    engine::Log::setEcho(false);
    char go;
    (void)!read(gate, &go, 1);
    bool allSaved = true;
    {
        KeyValueStore store(folder);
        for (int i = 0; i < saves; ++i) {
            store.setInt(name + std::to_string(i), i);
            store.setString("last writer", name);
            allSaved = store.save() && allSaved;
        }
    }
    _exit(allSaved ? 0 : 1);
}

// Starts one process per name, all at once on the same store, and counts those whose
// saves did not all succeed.
int childrenFailing(const std::filesystem::path& folder, const std::vector<std::string>& names, int saves) {
    int gate[2];
    if (pipe(gate) != 0) return static_cast<int>(names.size());
    std::vector<pid_t> children;
    for (const auto& name : names) {
        pid_t child = fork();
        if (child == 0) {
            close(gate[1]);
            writeInChild(folder, gate[0], name, saves);
        }
        if (child > 0) children.push_back(child);
    }
    close(gate[0]);
    close(gate[1]);  // every child reads end-of-file and they start together
    int failing = static_cast<int>(names.size() - children.size());
    for (pid_t child : children) {
        int status = 0;
        bool saved = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        failing += !saved;
    }
    return failing;
}

void expectAllSaved(const std::filesystem::path& folder, const std::vector<std::string>& names, int saves) {
    KeyValueStore store(folder);
    for (const auto& name : names) {
        for (int i = 0; i < saves; ++i) EXPECT_TRUE(store.hasKey(name + std::to_string(i))) << name << i;
    }
    EXPECT_NE(std::find(names.begin(), names.end(), store.getString("last writer")), names.end());
    engine::SqliteDatabase check;
    ASSERT_EQ(check.open(store.filePath().string(), false, true), 0);
    std::string verdict;
    EXPECT_EQ(check.queryText("PRAGMA integrity_check", verdict), 0);
    EXPECT_EQ(verdict, "ok");
}

class StoreConcurrencyTest : public ::testing::Test {
protected:
    testing_support::QuietLog quiet;
    TempFolder folder;
};

}  // namespace

// Two processes open, create and write the same fresh file at once; each waits its turn.
TEST_F(StoreConcurrencyTest, TwoProcessesWritingAtOnceBothSucceed) {
    const std::vector<std::string> names = {"first ", "second "};
    constexpr int kSaves = 60;
    EXPECT_EQ(childrenFailing(folder.path(), names, kSaves), 0) << "a save failed in a child";
    expectAllSaved(folder.path(), names, kSaves);
}

// The first open of a new file switches its journal; processes doing so at once wait for
// each other instead of failing. Many rounds, because each is one chance of the race.
TEST_F(StoreConcurrencyTest, ProcessesCreatingTheFileAtOnceAllSave) {
    const std::vector<std::string> names = {"a ", "b ", "c ", "d "};
    constexpr int kRounds = 25;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder fresh;
        ASSERT_EQ(childrenFailing(fresh.path(), names, 1), 0) << "a save failed in a child";
        expectAllSaved(fresh.path(), names, 1);
    }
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

// An open that finds the file held past the busy timeout is a passing hold: the values
// still show, one line says so, and the next save opens the file again and writes.
TEST_F(StoreConcurrencyTest, OpenWhileAnotherWriterHoldsTheFileIsRetriedAtTheNextSave) {
    {
        KeyValueStore store(folder.path(), {.journal = engine::StoreJournal::Rollback});
        store.setInt("COIN", 300);
        ASSERT_TRUE(store.save());
    }
    engine::SqliteDatabase other;
    ASSERT_EQ(other.open((folder / KeyValueStore::kFileName).string(), false), 0);
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), 0);  // the switch to the write-ahead log must wait
    engine::Log::clear();
    KeyValueStore store(folder.path(), {.busyTimeoutMs = 50});
    EXPECT_EQ(store.getInt("COIN"), 300);
    ASSERT_EQ(engine::Log::lines().size(), 1u);
    EXPECT_TRUE(engine::Log::contains("held by another process"));
    EXPECT_TRUE(engine::Log::contains(store.filePath().string()));
    ASSERT_EQ(other.exec("ROLLBACK"), 0);

    store.setInt("COIN", 350);
    EXPECT_TRUE(store.save());
    EXPECT_EQ(KeyValueStore(folder.path()).getInt("COIN"), 350);
}
