#include "app/ChildGroup.h"

#include <signal.h>

ChildExit ChildGroup::run(const std::string& program, const std::vector<std::string>& args,
                          const std::string& stderrFile) {
    pid_t pid = -1;
    {
        // Started under the lock, so a stop either sees the child or comes before its start.
        std::lock_guard<std::mutex> hold(lock_);
        if (stopped_) return {};
        pid = startChild(program, args, stderrFile);
        if (pid < 0) return {};
        running_.insert(pid);
    }
    // The ended child stays unreaped until it has left the set: a kill never meets a reused id.
    ChildExit exit = waitForEnd(pid);
    {
        std::lock_guard<std::mutex> hold(lock_);
        running_.erase(pid);
    }
    reapChild(pid);
    return exit;
}

void ChildGroup::stop() {
    std::lock_guard<std::mutex> hold(lock_);
    stopped_ = true;
    for (pid_t pid : running_) kill(pid, SIGKILL);
}

bool ChildGroup::stopped() const {
    std::lock_guard<std::mutex> hold(lock_);
    return stopped_;
}
