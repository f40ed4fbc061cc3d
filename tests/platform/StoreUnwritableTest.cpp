#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"

using engine::KeyValueStore;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

// A folder can be written when a file can be made in it; a file, when it opens for writing.
bool canWrite(const fs::path& path) {
    if (!fs::is_directory(path)) {
        int fd = ::open(path.c_str(), O_WRONLY);
        if (fd >= 0) ::close(fd);
        return fd >= 0;
    }
    fs::path probe = path / "probe";
    int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0644);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool setImmutable(const fs::path& path, bool on) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

// Makes a folder or a file read-only for this process. Permission bits do not stop root,
// so the immutable attribute is tried next; `how` says which one worked, or why none did.
class ReadOnly {
public:
    explicit ReadOnly(fs::path path) : path_(std::move(path)), mode_(fs::is_directory(path_) ? 0755 : 0644) {
        if (::chmod(path_.c_str(), mode_ & 0555) == 0 && !canWrite(path_)) {
            how_ = "permission bits";
            return;
        }
        ::chmod(path_.c_str(), mode_);
        if (setImmutable(path_, true)) {
            immutable_ = true;
            if (!canWrite(path_)) {
                how_ = "immutable attribute";
                return;
            }
        }
        release();
    }
    ~ReadOnly() { release(); }

    bool active() const { return !how_.empty(); }
    const std::string& how() const { return how_; }
    void release() {
        if (immutable_) setImmutable(path_, false);
        immutable_ = false;
        ::chmod(path_.c_str(), mode_);
        how_.clear();
    }

private:
    fs::path path_;
    mode_t mode_;
    bool immutable_ = false;
    std::string how_;
};

using testing_support::FileSizeLimit;

class StoreUnwritableTest : public ::testing::Test {
protected:
    testing_support::QuietLog quiet;
    bool loggedError(const fs::path& path) {
        for (const auto& line : engine::Log::lines()) {
            if (line.level == engine::LogLevel::Error && line.text.find(path.string()) != std::string::npos) return true;
        }
        return false;
    }
    TempFolder temp;
};

}  // namespace

// The saved values still show, new writes wait in memory, and the first save after the
// folder becomes writable again stores them.
TEST_F(StoreUnwritableTest, ReadOnlyFolderKeepsWritesUntilASaveSucceeds) {
    {
        KeyValueStore store(temp.path());
        store.setInt("COIN", 300);
        ASSERT_TRUE(store.save());
    }
    ReadOnly readOnly(temp.path());
    if (!readOnly.active()) GTEST_SKIP() << "no way to make a folder read-only for this user";
    SCOPED_TRACE("read-only by " + readOnly.how());
    {
        KeyValueStore store(temp.path());
        EXPECT_EQ(store.getInt("COIN"), 300);
        store.setInt("COIN", 350);
        engine::Log::clear();
        EXPECT_FALSE(store.save());
        EXPECT_TRUE(loggedError(store.filePath()));
        EXPECT_EQ(store.getInt("COIN"), 350);
        EXPECT_FALSE(store.save());
        readOnly.release();
        EXPECT_TRUE(store.save());
    }
    EXPECT_EQ(KeyValueStore(temp.path()).getInt("COIN"), 350);
}

// A save file that can be read but not written shows its values and says so in one line;
// saves fail until it can be written, and the first one after stores what waited.
TEST_F(StoreUnwritableTest, ReadOnlyFileIsReadAndSavesFailUntilItCanBeWritten) {
    const fs::path file = temp / KeyValueStore::kFileName;
    {
        KeyValueStore store(temp.path());
        store.setInt("COIN", 300);
        ASSERT_TRUE(store.save());
    }
    ReadOnly readOnly(file);
    if (!readOnly.active()) GTEST_SKIP() << "no way to make a file read-only for this user";
    SCOPED_TRACE("read-only by " + readOnly.how());
    engine::Log::clear();
    {
        KeyValueStore store(temp.path());
        EXPECT_EQ(store.getInt("COIN"), 300);
        ASSERT_EQ(engine::Log::lines().size(), 1u);
        EXPECT_TRUE(loggedError(file));
        EXPECT_TRUE(engine::Log::contains("can be read but not written"));
        store.setInt("COIN", 350);
        EXPECT_FALSE(store.save());
        EXPECT_FALSE(store.save());
        EXPECT_EQ(store.getInt("COIN"), 350);
        readOnly.release();
        EXPECT_TRUE(store.save());
    }
    EXPECT_EQ(KeyValueStore(temp.path()).getInt("COIN"), 350);
}

TEST_F(StoreUnwritableTest, FolderThatCannotBeCreatedKeepsWritesUntilASaveSucceeds) {
    const fs::path blocker = temp / "not-a-folder";
    std::ofstream(blocker) << "a file where the data folder should be";
    const fs::path folder = blocker / "data";
    {
        KeyValueStore store(folder);
        EXPECT_TRUE(loggedError(store.filePath()));
        store.setInt("COIN", 300);
        store.setString("MODE_CONTINUE", "Classic");
        engine::Log::clear();
        EXPECT_FALSE(store.save());
        EXPECT_TRUE(store.lastSaveFailed());
        EXPECT_TRUE(loggedError(store.filePath()));
        EXPECT_EQ(store.getInt("COIN"), 300);
        fs::remove(blocker);
        EXPECT_TRUE(store.save());
        EXPECT_FALSE(store.lastSaveFailed());
    }
    KeyValueStore reopened(folder);
    EXPECT_EQ(reopened.getInt("COIN"), 300);
    EXPECT_EQ(reopened.getString("MODE_CONTINUE"), "Classic");
}

// A write that runs out of room fails as a whole; the earlier saves stay and the writes
// are stored once there is room again.
TEST_F(StoreUnwritableTest, WriteFailureFromFullDiskIsRetriedAtTheNextSave) {
    KeyValueStore store(temp.path());
    store.setInt("COIN", 300);
    ASSERT_TRUE(store.save());
    const std::string big(1 << 20, 'x');
    {
        FileSizeLimit limit(256 * 1024);
        store.setString("big", big);
        store.setInt("COIN", 350);
        engine::Log::clear();
        EXPECT_FALSE(store.save());
        EXPECT_TRUE(store.lastSaveFailed());
        EXPECT_TRUE(loggedError(store.filePath()));
        EXPECT_EQ(store.getInt("COIN"), 350);
        EXPECT_EQ(KeyValueStore(temp.path()).getInt("COIN"), 300);
        limit.lift();
        EXPECT_TRUE(store.save());
        EXPECT_FALSE(store.lastSaveFailed()) << "the failed writes were written later";
    }
    KeyValueStore reopened(temp.path());
    EXPECT_EQ(reopened.getInt("COIN"), 350);
    EXPECT_EQ(reopened.getString("big"), big);
}
