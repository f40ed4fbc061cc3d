#pragma once
// Runs a program as a child process: its standard input and output are /dev/null, its
// standard error goes into a file. The child starts with no signals blocked and is killed
// when the thread that started it ends, so a parent killed hard leaves no child behind.
// Safe to call from several threads at once.
#include <sys/types.h>

#include <string>
#include <vector>

struct ChildExit {
    bool started = false;  // false when the program could not be started at all
    bool signalled = false;
    int code = 0;  // the exit code, or the signal's number when signalled
};

// Starts the child; its process id, or -1 when it could not be started (a program that
// cannot be executed counts as not started).
pid_t startChild(const std::string& program, const std::vector<std::string>& args, const std::string& stderrFile);
// Waits until the child has ended, through interruptions, and leaves it unreaped, so its
// process id cannot be reused while the caller still holds it.
ChildExit waitForEnd(pid_t pid);
// Reaps a child that waitForEnd saw end.
void reapChild(pid_t pid);
// Starts the child and waits for it.
ChildExit runChild(const std::string& program, const std::vector<std::string>& args, const std::string& stderrFile);
