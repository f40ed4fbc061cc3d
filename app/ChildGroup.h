#pragma once
// The running children of one batch of runs. Each run's child is known to the group from its
// start until it has ended, so stop() can kill every child still running, and once stopped
// the group starts no more. Safe to use from several threads at once (not from a signal
// handler).
#include <sys/types.h>

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "app/ChildProcess.h"

class ChildGroup {
public:
    // Runs the child to its end, as runChild does; not started when the group is stopped.
    ChildExit run(const std::string& program, const std::vector<std::string>& args, const std::string& stderrFile);
    // Kills the running children and refuses new ones.
    void stop();
    bool stopped() const;

private:
    mutable std::mutex lock_;
    std::set<pid_t> running_;
    bool stopped_ = false;
};
