#pragma once
// Runs a shell command with its standard error kept in a file, for tests that drive the
// splitfall binary as a player or a script would: the exit code, the whole error text and its
// "[error]" lines.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct Outcome {
    int code = -1;                    // the exit code; -1 when the process did not exit normally
    std::vector<std::string> errors;  // stderr lines starting "[error]"
    std::string stderrText;
};

// `command` runs with its standard output dropped and its standard error in `errFile`.
inline Outcome runShell(const std::string& command, const std::filesystem::path& errFile) {
    const std::string redirected = command + " >/dev/null 2>'" + errFile.string() + "'";
    int status = std::system(redirected.c_str());
    Outcome out;
    if (status != -1 && WIFEXITED(status)) out.code = WEXITSTATUS(status);
    std::ifstream err(errFile);
    out.stderrText.assign(std::istreambuf_iterator<char>(err), {});
    std::istringstream lines(out.stderrText);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("[error]", 0) == 0) out.errors.push_back(line);
    }
    return out;
}

}  // namespace testing_support
