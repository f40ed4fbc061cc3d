#pragma once
// Runs a program as a child process and waits for it: its standard output goes nowhere, its
// standard error into a file. Safe to call from several threads at once.
#include <string>
#include <vector>

struct ChildExit {
    bool started = false;  // false when the program could not be started at all
    bool signalled = false;
    int code = 0;  // the exit code, or the signal's number when signalled
};

ChildExit runChild(const std::string& program, const std::vector<std::string>& args, const std::string& stderrFile);
