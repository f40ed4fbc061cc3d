#pragma once
// An exclusive hold on a data folder for as long as one game plays in it, so that a second
// game on the same folder cannot save over the first one's progress. It is a lock on the
// file splitfall.lock in the folder (flock), which the system drops when the process ends,
// however it ends; the file itself stays.
#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "splitfall.lock";

    enum class Result {
        Held,           // this process holds the folder
        HeldElsewhere,  // another process holds it
        Unavailable,    // the lock file cannot be made or locked (a read-only folder, a file)
    };

    DataFolderLock() = default;
    ~DataFolderLock() { release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock on `folder` without waiting, creating the folder and the lock file when
    // missing. Unless it is held, `problem` says why not.
    Result acquire(const std::filesystem::path& folder, std::string& problem);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
