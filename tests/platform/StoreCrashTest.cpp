#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/TempFolder.h"

using engine::KeyValueStore;
using engine::StoreJournal;
using testing_support::TempFolder;

namespace {

std::string journalName(StoreJournal journal) {
    return journal == StoreJournal::Wal ? "WriteAheadLog" : "RollbackJournal";
}

// How the writer saves: waiting for each commit (save), or queueing as a frame does
// (queueSave) and never waiting, so its writer thread commits while groups keep coming.
enum class Saving { Wait, Queue };

struct Setup {
    StoreJournal journal;
    Saving saving;
};

std::string setupName(const Setup& setup) {
    return journalName(setup.journal) + (setup.saving == Saving::Wait ? "Waiting" : "Queued");
}

void PrintTo(const Setup& setup, std::ostream* out) { *out << setupName(setup); }

constexpr int kRounds = 30;
constexpr int kKeysPerGroup = 12;

std::string groupKey(int group, int k) { return "group " + std::to_string(group) + " key " + std::to_string(k); }

// Each group writes all three types, and overwrites "last group", a key every group shares.
void writeGroup(KeyValueStore& store, int group) {
    for (int k = 0; k < kKeysPerGroup; ++k) {
        switch (k % 3) {
            case 0: store.setInt(groupKey(group, k), group * 100 + k); break;
            case 1: store.setFloat(groupKey(group, k), static_cast<float>(group) + 0.5f); break;
            default: store.setString(groupKey(group, k), std::string(300, static_cast<char>('a' + group % 26))); break;
        }
    }
    store.setInt("last group", group);
}

// How many of the group's keys hold exactly what writeGroup wrote.
int keysPresent(const KeyValueStore& store, int group) {
    int present = 0;
    for (int k = 0; k < kKeysPerGroup; ++k) {
        const std::string key = groupKey(group, k);
        if (!store.hasKey(key)) continue;
        switch (k % 3) {
            case 0: present += store.getInt(key) == group * 100 + k; break;
            case 1: present += store.getFloat(key) == static_cast<float>(group) + 0.5f; break;
            default: present += store.getString(key) == std::string(300, static_cast<char>('a' + group % 26)); break;
        }
    }
    return present;
}

// Saves group after group until killed, reporting each group known to be in the file: each
// whose save returned, or with queued saves each the writer has written meanwhile.
[[noreturn]] void saveGroupsUntilKilled(const std::filesystem::path& folder, Setup setup, int firstGroup, int report) {
    engine::Log::setEcho(false);
    KeyValueStore store(folder, {.journal = setup.journal});
    int reported = firstGroup;  // the first group not yet reported
    for (int group = firstGroup;; ++group) {
        writeGroup(store, group);
        if (setup.saving == Saving::Wait) {
            if (store.save()) (void)!write(report, &group, sizeof group);
            continue;
        }
        store.queueSave();
        const int written = firstGroup + static_cast<int>(store.savesWritten());
        for (; reported < written; ++reported) (void)!write(report, &reported, sizeof reported);
    }
}

struct Round {
    std::vector<int> reported;  // groups whose save returned, in order
};

// Kills the writer `delay` after it starts, or, with waitForASave, `delay` after its first
// save returned (a loaded machine may not reach a save within any of the random delays).
Round runAndKill(const std::filesystem::path& folder, Setup setup, int firstGroup, std::chrono::microseconds delay,
                 bool waitForASave = false) {
    Round round;
    int report[2];
    if (pipe(report) != 0) return round;
    pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        saveGroupsUntilKilled(folder, setup, firstGroup, report[1]);
    }
    close(report[1]);
    int group;
    if (waitForASave && read(report[0], &group, sizeof group) == sizeof group) round.reported.push_back(group);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(report[0], &group, sizeof group) == sizeof group) round.reported.push_back(group);
    close(report[0]);
    return round;
}

class StoreCrashTest : public ::testing::TestWithParam<Setup> {
protected:
    testing_support::QuietLog quiet;
};

}  // namespace

// After every kill the groups present are a whole prefix of those written: each group
// entirely there or entirely missing, every group known to be in the file among them. With
// queued saves a round that waits sees the writer write while saves keep coming, unasked.
TEST_P(StoreCrashTest, KilledWriterLeavesOnlyWholeGroups) {
    TempFolder folder;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 30000);
    int groupsSaved = 0;  // groups 0 .. groupsSaved-1 are in the file
    int roundsWithSaves = 0;

    // When no save has returned by the last round, that round waits for one before its delay,
    // so every run checks at least one returned save, however slow the machine.
    for (int r = 0; r < kRounds; ++r) {
        SCOPED_TRACE("round " + std::to_string(r));
        bool last = r == kRounds - 1 && roundsWithSaves == 0;
        Round round =
            runAndKill(folder.path(), GetParam(), groupsSaved, std::chrono::microseconds(delayUs(random)), last);
        roundsWithSaves += !round.reported.empty();

        KeyValueStore store(folder.path());
        int present = groupsSaved;
        while (keysPresent(store, present) == kKeysPerGroup) ++present;
        ASSERT_EQ(keysPresent(store, present), 0) << "group " << present << " is partly saved";
        for (int later = present + 1; later < present + 3; ++later) {
            ASSERT_EQ(keysPresent(store, later), 0) << "group " << later << " saved after a missing one";
        }
        for (int group : round.reported) ASSERT_LT(group, present) << "group " << group << " was lost after its save";
        if (present > 0) {
            ASSERT_EQ(store.getInt("last group"), present - 1);
        }
        groupsSaved = present;
    }
    EXPECT_GT(roundsWithSaves, 0) << "no round lived long enough to save";
}

INSTANTIATE_TEST_SUITE_P(Setups, StoreCrashTest,
                         ::testing::Values(Setup{StoreJournal::Wal, Saving::Wait}, Setup{StoreJournal::Rollback, Saving::Wait},
                                           Setup{StoreJournal::Wal, Saving::Queue},
                                           Setup{StoreJournal::Rollback, Saving::Queue}),
                         [](const ::testing::TestParamInfo<Setup>& row) { return setupName(row.param); });
