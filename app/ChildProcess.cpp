#include "app/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace {
// Opens `file` as descriptor `fd` in the child; only calls that are safe after fork.
bool redirect(int fd, const char* file, int flags) {
    int opened = open(file, flags, 0644);
    if (opened < 0) return false;
    if (opened == fd) return true;
    bool ok = dup2(opened, fd) == fd;
    close(opened);
    return ok;
}

// The child's side between fork and exec: nothing that allocates or locks. Tells the parent
// through `report` why the program did not start, then ends.
[[noreturn]] void execChild(pid_t parent, const char* program, char* const* argv, const char* stderrFile,
                            int report) {
    // Killed with the starting thread; if that has already gone, do not start at all.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (redirect(0, "/dev/null", O_RDONLY) && redirect(1, "/dev/null", O_WRONLY) &&
        redirect(2, stderrFile, O_WRONLY | O_CREAT | O_TRUNC)) {
        execve(program, argv, environ);
    }
    int error = errno;
    ssize_t written = write(report, &error, sizeof error);
    (void)written;
    _exit(127);
}
}  // namespace

pid_t startChild(const std::string& program, const std::vector<std::string>& args, const std::string& stderrFile) {
    std::vector<std::string> copies(args);
    std::string name = program;
    std::vector<char*> argv;
    argv.push_back(name.data());
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);

    // Closed by a successful exec; a failed one writes its errno first.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return -1;
    const pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) execChild(parent, program.c_str(), argv.data(), stderrFile.c_str(), report[1]);
    close(report[1]);
    if (pid < 0) {
        close(report[0]);
        return -1;
    }
    int error = 0;
    ssize_t got = -1;
    do {
        got = read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got == 0) return pid;
    waitForEnd(pid);
    reapChild(pid);
    return -1;
}

ChildExit waitForEnd(pid_t pid) {
    siginfo_t info{};
    int got = -1;
    do {
        got = waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
    } while (got < 0 && errno == EINTR);
    ChildExit out;
    out.started = got == 0;
    if (!out.started) return out;
    out.signalled = info.si_code == CLD_KILLED || info.si_code == CLD_DUMPED;
    out.code = info.si_status;
    return out;
}

void reapChild(pid_t pid) {
    pid_t got = -1;
    do {
        got = waitpid(pid, nullptr, 0);
    } while (got < 0 && errno == EINTR);
}

ChildExit runChild(const std::string& program, const std::vector<std::string>& args, const std::string& stderrFile) {
    pid_t pid = startChild(program, args, stderrFile);
    if (pid < 0) return {};
    ChildExit exit = waitForEnd(pid);
    reapChild(pid);
    return exit;
}
