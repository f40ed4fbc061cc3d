// The store's writer thread: a queued save returns before its commit, reads see every write
// at once, groups queued during a commit go together into the next one in their order, and
// a failed commit is reported on the owner's thread and written at a later try.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Sqlite.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/TempFolder.h"

using engine::KeyValueStore;
using testing_support::TempFolder;

namespace {

// Another connection holding the file's write lock: the writer's commits wait behind it.
class WriteLock {
public:
    explicit WriteLock(const std::filesystem::path& file) {
        held_ = other_.open(file.string(), false) == 0 && other_.exec("BEGIN IMMEDIATE") == 0;
    }
    ~WriteLock() { release(); }
    bool held() const { return held_; }
    void release() {
        if (held_) other_.exec("ROLLBACK");
        held_ = false;
    }

private:
    engine::SqliteDatabase other_;
    bool held_ = false;
};

struct StoreWriterTest : ::testing::Test {
    testing_support::QuietLog quiet;
    TempFolder folder;
};

}  // namespace

// While the file is locked no commit can finish, so every queued save returns with nothing
// written; the groups then reach the file in their order, each key with its last value.
TEST_F(StoreWriterTest, QueuedSavesReturnAtOnceAndLandInOrder) {
    KeyValueStore store(folder.path(), {.busyTimeoutMs = 60000});
    store.setInt("COIN", 1);
    ASSERT_TRUE(store.save());
    const std::uint64_t before = store.savesWritten();

    WriteLock lock(store.filePath());
    ASSERT_TRUE(lock.held());
    store.setInt("COIN", 10);
    store.setString("gone", "soon");
    store.queueSave();
    store.setInt("COIN", 20);
    store.deleteKey("gone");
    store.setFloat("kept", 0.5f);
    store.queueSave();
    store.setString("COIN", "thirty");  // a later group changes the type too
    store.queueSave();

    // Read-your-writes: the queued values are what the store reads.
    EXPECT_EQ(store.getString("COIN"), "thirty");
    EXPECT_FALSE(store.hasKey("gone"));
    EXPECT_FALSE(store.hasUnsavedWrites());
    EXPECT_EQ(store.savesWritten(), before) << "a commit finished past another connection's write lock";
    EXPECT_EQ(KeyValueStore(folder.path()).getInt("COIN"), 1) << "the file changed while locked";

    lock.release();
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.savesWritten(), before + 3);
    KeyValueStore reopened(folder.path());
    EXPECT_EQ(reopened.getString("COIN"), "thirty");
    EXPECT_FALSE(reopened.hasKey("gone"));
    EXPECT_EQ(reopened.getFloat("kept"), 0.5f);
}

// A background commit that fails says so on the owner's thread at its next save or flush,
// and lastSaveFailed holds until a later try writes the same values.
TEST_F(StoreWriterTest, FailedBackgroundCommitIsReportedAndWrittenLater) {
    KeyValueStore store(folder.path(), {.busyTimeoutMs = 50});
    store.setInt("COIN", 300);
    ASSERT_TRUE(store.save());

    WriteLock lock(store.filePath());
    ASSERT_TRUE(lock.held());
    engine::Log::clear();
    store.setInt("COIN", 350);
    store.queueSave();
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.lastSaveFailed());
    EXPECT_TRUE(engine::Log::contains("could not save 1 changes"));
    EXPECT_TRUE(engine::Log::contains(store.filePath().string()));
    EXPECT_EQ(store.getInt("COIN"), 350);

    // The game's door answers the failure too, without waiting.
    engine::PlayerPrefs::Install(&store);
    engine::PlayerPrefs::SetInt("BESTKILL", 4);
    EXPECT_FALSE(engine::PlayerPrefs::Save() && engine::PlayerPrefs::Flush());
    engine::PlayerPrefs::Install(nullptr);

    lock.release();
    EXPECT_TRUE(store.flush()) << "the failed writes are tried again";
    EXPECT_FALSE(store.lastSaveFailed());
    KeyValueStore reopened(folder.path());
    EXPECT_EQ(reopened.getInt("COIN"), 350);
    EXPECT_EQ(reopened.getInt("BESTKILL"), 4);
}

// The end of a store writes what is queued: a save the game queued just before quitting is
// in the file.
TEST_F(StoreWriterTest, ClosingWritesQueuedSavesAndDropsUnsavedWrites) {
    {
        KeyValueStore store(folder.path());
        store.setInt("COIN", 70);
        store.queueSave();
        store.setInt("unsaved", 1);
    }
    KeyValueStore reopened(folder.path());
    EXPECT_EQ(reopened.getInt("COIN"), 70);
    EXPECT_FALSE(reopened.hasKey("unsaved"));
}
