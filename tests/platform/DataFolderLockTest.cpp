// The data folder's lock excludes every other process while it is held, and is free again
// once its holder lets go or dies.
#include "engine/platform/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "tests/support/TempFolder.h"

using engine::DataFolderLock;

namespace {

// A child process that takes the lock on `folder`, says so through a pipe, and holds it
// until the parent closes its end of a second pipe.
class HoldingChild {
public:
    explicit HoldingChild(const std::filesystem::path& folder) {
        int told[2];
        int gate[2];
        if (pipe(told) != 0 || pipe(gate) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(told[0]);
            close(gate[1]);
            DataFolderLock lock;
            std::string problem;
            char held = lock.acquire(folder, problem) == DataFolderLock::Result::Held ? 'y' : 'n';
            ssize_t sent = write(told[1], &held, 1);
            char ignored;
            while (read(gate[0], &ignored, 1) > 0) {
            }
            _exit(sent == 1 ? 0 : 1);
        }
        close(told[1]);
        close(gate[0]);
        gate_ = gate[1];
        char answer = 0;
        holds_ = read(told[0], &answer, 1) == 1 && answer == 'y';
        close(told[0]);
    }
    ~HoldingChild() { end(false); }
    HoldingChild(const HoldingChild&) = delete;
    HoldingChild& operator=(const HoldingChild&) = delete;

    bool holds() const { return holds_; }
    // Lets the child finish, or kills it as a crash would.
    void end(bool kill) {
        if (pid_ <= 0) return;
        if (kill) ::kill(pid_, SIGKILL);
        close(gate_);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int gate_ = -1;
    bool holds_ = false;
};

}  // namespace

TEST(DataFolderLock, AnotherProcessIsKeptOutUntilTheHolderEndsHoweverItEnds) {
    for (bool killed : {false, true}) {
        testing_support::TempFolder folder;
        HoldingChild child(folder.path());
        ASSERT_TRUE(child.holds());
        DataFolderLock lock;
        std::string problem;
        EXPECT_EQ(lock.acquire(folder.path(), problem), DataFolderLock::Result::HeldElsewhere) << killed;
        EXPECT_NE(problem.find((folder / DataFolderLock::kFileName).string()), std::string::npos) << problem;
        EXPECT_FALSE(lock.held());
        child.end(killed);
        EXPECT_EQ(lock.acquire(folder.path(), problem), DataFolderLock::Result::Held) << killed << ": " << problem;
        EXPECT_TRUE(lock.held());
    }
}

// The holder's release lets the next game in; another folder is never in the way.
TEST(DataFolderLock, ReleaseFreesTheFolderAndOtherFoldersAreApart) {
    testing_support::TempFolder folder;
    testing_support::TempFolder other;
    DataFolderLock lock;
    std::string problem;
    ASSERT_EQ(lock.acquire(folder / "data", problem), DataFolderLock::Result::Held) << problem;
    {
        HoldingChild elsewhere(other.path());
        EXPECT_TRUE(elsewhere.holds());
        HoldingChild here(folder / "data");
        EXPECT_FALSE(here.holds());
    }
    lock.release();
    HoldingChild after(folder / "data");
    EXPECT_TRUE(after.holds());
}

TEST(DataFolderLock, FolderThatCannotBeMadeIsUnavailable) {
    testing_support::TempFolder folder;
    std::ofstream(folder / "a-file") << "not a folder";
    DataFolderLock lock;
    std::string problem;
    EXPECT_EQ(lock.acquire(folder / "a-file", problem), DataFolderLock::Result::Unavailable);
    EXPECT_FALSE(problem.empty());
    EXPECT_FALSE(lock.held());
}
