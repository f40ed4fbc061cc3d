#pragma once
// A data folder of its own for a benchmark's game session, removed with the object; `tag`
// tells the benchmarks' folders apart, the process id and a count the runs.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace bench {

class TempDataFolder {
public:
    explicit TempDataFolder(const std::string& tag) {
        static int made = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("splitfall-" + tag + "-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::create_directories(path_);
    }
    ~TempDataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    std::string string() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace bench
