// The process-wide holders belong to the thread that first uses them: a second thread that
// allocates is stopped, while a child forked from any thread owns its copy.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RoutinePool.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"

namespace {

// Constructing one is enough to use the object table, so the type needs no members of its own.
struct Probe : engine::Object {};

struct HolderCase {
    const char* name;
    // A plain function pointer, so the same capture-free action can be called here and handed to a
    // std::thread.
    void (*use)();
    // Matched as a regular expression by the death test, which is why literal parentheses are
    // escaped.
    const char* says;
};

void PrintTo(const HolderCase& c, std::ostream* os) { *os << c.name; }

const HolderCase kHolders[] = {
    {"objectTable", [] { Probe probe; }, "The object table was used from a thread that does not own"},
    {"routinePool", [] { engine::RoutinePool::release(engine::RoutinePool::allocate(64), 64); },
     "The routine pool was used from a thread that does not own"},
    {"log", [] { engine::Log::info("a line"); }, "The log was used from a thread that does not own"},
    {"storeDoor", [] { engine::PlayerPrefs::SetInt("COIN", 1); },
     "The store door \\(PlayerPrefs\\) was used from a thread that does not own"},
};

class OwnerThread : public ::testing::TestWithParam<HolderCase> {
protected:
    testing_support::QuietLog quiet;
};

TEST_P(OwnerThread, ASecondThreadThatAllocatesIsStopped) {
    const HolderCase& c = GetParam();
    // The block runs in a child process. Its first use makes that process's main thread the owner;
    // the same use from a new thread must then end the process.
    EXPECT_DEATH(
        {
            c.use();
            std::thread(c.use).join();
        },
        c.says);
}

INSTANTIATE_TEST_SUITE_P(Holders, OwnerThread, ::testing::ValuesIn(kHolders), testing_support::CaseName{});

TEST(OwnerThreadFork, AChildForkedFromAnotherThreadOwnsItsCopy) {
    testing_support::QuietLog quiet;
    // Makes this thread the owner first, so the fork below really comes from a thread that owns
    // nothing.
    for (const HolderCase& c : kHolders) c.use();
    // If fork fails this stays -1, which WIFEXITED does not accept, and the test fails.
    int status = -1;
    std::thread([&status] {
        pid_t child = fork();
        if (child == 0) {
            for (const HolderCase& c : kHolders) c.use();
            // Leaves without running the exit handlers and static destructors copied from the
            // parent.
            _exit(0);
        }
        if (child > 0) waitpid(child, &status, 0);
    }).join();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child was stopped: status " << status;
    engine::PlayerPrefs::Install(nullptr);
}

}  // namespace
