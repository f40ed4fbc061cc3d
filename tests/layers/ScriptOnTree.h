#pragma once
// Runs one of the repository's checking scripts over a small made-up tree of files, for the
// tests of those scripts: the exit code and everything the script printed.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace testing_support {

struct TreeFile {
    const char* path;
    const char* text;
};

struct ScriptOutcome {
    int status = -1;
    std::string output;  // standard output and error together
};

// `script` (under scripts/) with `options`, run over a fresh tree holding `files`.
inline ScriptOutcome runScriptOnTree(const std::string& script, const std::string& options,
                                     const std::vector<TreeFile>& files) {
    TempFolder tree;
    for (const TreeFile& f : files) {
        std::filesystem::path path = tree / f.path;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << f.text;
    }
    std::string command = "bash " SPLITFALL_SOURCE_DIR "/scripts/" + script + " " + options + " '" +
                          tree.path().string() + "' 2>&1";
    ScriptOutcome out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) out.output += buffer.data();
    int status = pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

}  // namespace testing_support
