// `splitfall --balance` through the real binary, stopped while its children play: a stop
// signal (SIGTERM, or Ctrl-C's SIGINT) ends every child and removes the scratch folder before
// the runner ends by that signal; a runner killed outright takes its children with it. The
// test process adopts orphans (a child subreaper), so a child left behind would be its own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/CaseName.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

// The processes whose parent is `parent`, from /proc.
std::vector<pid_t> childrenOf(pid_t parent) {
    std::vector<pid_t> out;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        // A process may end between the listing and the read: its stat then reads as empty
        // (through stdio, as a stream would throw on the failed read).
        std::string stat;
        if (std::FILE* in = std::fopen((entry.path() / "stat").c_str(), "r")) {
            char buffer[1024];
            stat.assign(buffer, std::fread(buffer, 1, sizeof buffer, in));
            std::fclose(in);
        }
        std::size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int ppid = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == parent) {
            out.push_back(static_cast<pid_t>(std::stoi(name)));
        }
    }
    return out;
}

struct StopCase {
    const char* name;
    int signal;
    bool cleansUp;  // the runner can clean up (not for SIGKILL)
};

struct BalanceStop : ::testing::TestWithParam<StopCase> {
    testing_support::TempFolder folder;
    pid_t runner = -1;

    void SetUp() override {
        // Every Linux kernel has it; a user-mode emulator (qemu running an arm64 build) may not.
        if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0 && errno == EINVAL) GTEST_SKIP() << "no child subreaper here";
        ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    }
    void TearDown() override {
        if (runner > 0) {
            kill(runner, SIGKILL);
            waitpid(runner, nullptr, 0);
        }
        while (waitpid(-1, nullptr, 0) > 0) {
        }
        prctl(PR_SET_CHILD_SUBREAPER, 0);
    }

    // Starts a balance run long enough to be stopped mid-way, its temporary files in the
    // test's folder.
    void start() {
        fs::create_directories(folder / "tmp");
        std::vector<std::string> env{"TMPDIR=" + (folder / "tmp").string()};
        for (char** e = environ; *e; ++e) {
            if (std::string(*e).rfind("TMPDIR=", 0) != 0) env.emplace_back(*e);
        }
        std::vector<std::string> args{SPLITFALL_BINARY, "--balance", "--levels", "Classic_1,Classic_2", "--runs",
                                      "50", "--jobs", "2", "--out", (folder / "t.json").string()};
        std::vector<char*> argv, envp;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        const std::string err = (folder / "stderr.txt").string();
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_EQ(posix_spawn(&runner, argv[0], &files, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&files);
    }

    // Waits (on the real clock: these are real processes) until the runner has a child.
    bool childrenPlaying() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            if (!childrenOf(runner).empty()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    std::string text(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace

TEST_P(BalanceStop, EndsTheChildrenAndRemovesTheScratchFolder) {
    const StopCase& c = GetParam();
    start();
    ASSERT_GT(runner, 0);
    ASSERT_TRUE(childrenPlaying()) << text("stderr.txt");
    ASSERT_EQ(kill(runner, c.signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(runner, &status, 0), runner);
    runner = -1;
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status) << "\n" << text("stderr.txt");
    EXPECT_EQ(WTERMSIG(status), c.signal) << "the runner ends by the signal it was sent";
    if (c.cleansUp) {
        // Its children were ended and reaped before it ended: none came to this process.
        errno = 0;
        EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1) << "a child of the runner is still there";
        EXPECT_EQ(errno, ECHILD);
        EXPECT_TRUE(fs::is_empty(folder / "tmp")) << "the scratch folder is left";
        EXPECT_NE(text("stderr.txt").find("stopped by signal " + std::to_string(c.signal)), std::string::npos)
            << text("stderr.txt");
        EXPECT_FALSE(fs::exists(folder / "t.json")) << "no table from a stopped run";
    } else {
        // The orphaned children came to this process; each was killed with its parent.
        int orphans = 0;
        for (pid_t got = waitpid(-1, &status, 0); got > 0; got = waitpid(-1, &status, 0)) {
            ++orphans;
            // Killed with its parent, or (forked just before the parent died, not yet exec'd) it
            // found its parent gone and stopped at once with 127.
            bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            bool stoppedBeforeExec = WIFEXITED(status) && WEXITSTATUS(status) == 127;
            EXPECT_TRUE(killed || stoppedBeforeExec) << "a child played on after its parent (status " << status << ")";
        }
        EXPECT_EQ(errno, ECHILD);
        EXPECT_GE(orphans, 1) << "the runner had children when it was killed";
    }
}

INSTANTIATE_TEST_SUITE_P(Balance, BalanceStop,
                         ::testing::Values(StopCase{"Terminated", SIGTERM, true},
                                           StopCase{"Interrupted", SIGINT, true},
                                           StopCase{"KilledOutright", SIGKILL, false}),
                         testing_support::CaseName{});
