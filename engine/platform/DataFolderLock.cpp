/*
 * Holds a folder by keeping a locked file open, with fd_ as the only record of the hold. acquire
 * stores the descriptor only once the lock is taken, so a failed attempt leaves held() false, and
 * release closes it.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

std::string errnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// The lock file, opened for writing where the folder allows, else for reading: either can
// be locked.
int openLockFile(const std::filesystem::path& file) {
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor, which would keep
    // the lock alive after release.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    return fd;
}

}  // namespace

DataFolderLock::Result DataFolderLock::acquire(const std::filesystem::path& folder, std::string& problem) {
    // flock also conflicts between two separate opens in one process, so a hold kept here would
    // make taking the same folder again report HeldElsewhere.
    release();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        problem = "cannot create the folder: " + ec.message();
        return Result::Unavailable;
    }
    const std::filesystem::path file = folder / kFileName;
    int fd = openLockFile(file);
    if (fd < 0) {
        problem = "cannot open " + file.string() + ": " + errnoText(errno);
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, as close may overwrite errno.
        int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            problem = "another process holds " + file.string();
            return Result::HeldElsewhere;
        }
        problem = "cannot lock " + file.string() + ": " + errnoText(error);
        return Result::Unavailable;
    }
    fd_ = fd;
    return Result::Held;
}

void DataFolderLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor of the open file drops its lock
    fd_ = -1;
}

}  // namespace engine
