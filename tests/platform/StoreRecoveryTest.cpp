#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Sqlite.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/TempFolder.h"

using engine::KeyValueStore;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A saved store of several pages, so that damage can land inside its table.
std::string validStoreBytes(const fs::path& folder) {
    {
        KeyValueStore store(folder);
        for (int i = 0; i < 300; ++i) store.setString("key " + std::to_string(i), std::string(100, 'a' + i % 26));
        store.save();
    }
    return readBytes(folder / KeyValueStore::kFileName);
}

std::string overwritten(std::string bytes, std::size_t offset, std::size_t length) {
    for (std::size_t i = offset; i < offset + length && i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
    return bytes;
}

// The bytes of a database made by `sql` in a file of its own.
std::string databaseBytes(const fs::path& scratch, const std::string& sql) {
    const fs::path file = scratch / "other.db";
    engine::SqliteDatabase other;
    other.open(file.string(), true);
    other.exec(sql.c_str());
    other.close();
    return readBytes(file);
}

struct BadFile {
    const char* name;
    std::function<std::string(const fs::path& scratch)> bytes;
    const char* aside = "corrupt";  // damaged files go to settings.db.corrupt-..., others' to .foreign-...
};

std::vector<fs::path> filesAside(const fs::path& folder, const std::string& tag = "corrupt") {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("settings.db." + tag + "-", 0) == 0) found.push_back(entry.path());
    }
    return found;
}

class StoreRecoveryTest : public ::testing::TestWithParam<BadFile> {
protected:
    testing_support::QuietLog quiet;
};

}  // namespace

// The bad file is kept aside byte for byte under a timestamped name, one log line names
// both files, and a fresh store works and persists. A second bad file in the same second
// gets its own name.
TEST_P(StoreRecoveryTest, BadFileIsMovedAsideAndAFreshStoreStarts) {
    TempFolder scratch, folder;
    const std::string bad = GetParam().bytes(scratch.path());
    const fs::path file = folder / KeyValueStore::kFileName;

    for (std::size_t round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        writeBytes(file, bad);
        engine::Log::clear();
        {
            KeyValueStore store(folder.path());
            EXPECT_TRUE(store.entries().empty());
            store.setInt("COIN", 300);
            EXPECT_TRUE(store.save());
        }
        auto aside = filesAside(folder.path(), GetParam().aside);
        ASSERT_EQ(aside.size(), round);
        auto newest = std::find_if(aside.begin(), aside.end(), [&](const fs::path& p) {
            return engine::Log::contains(p.string());
        });
        ASSERT_NE(newest, aside.end()) << "no log line names the file moved aside";
        EXPECT_TRUE(readBytes(*newest) == bad) << "the file moved aside is not the one found";
        ASSERT_EQ(engine::Log::lines().size(), 1u);
        EXPECT_NE(engine::Log::lines()[0].text.find(file.string()), std::string::npos);
        EXPECT_EQ(KeyValueStore(folder.path()).getInt("COIN"), 300);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, StoreRecoveryTest,
    ::testing::Values(
        BadFile{"TextFile", [](const fs::path&) { return std::string("COIN=300\nMUSIC=1\n"); }},
        BadFile{"RandomBytes", [](const fs::path&) {
                    std::string bytes(8192, '\0');
                    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 + 7);
                    return bytes;
                }},
        BadFile{"DamagedHeader", [](const fs::path& scratch) { return overwritten(validStoreBytes(scratch), 16, 8); }},
        BadFile{"DamagedTablePage",
                [](const fs::path& scratch) { return overwritten(validStoreBytes(scratch), 4096 * 2, 2000); }},
        BadFile{"Truncated", [](const fs::path& scratch) {
                    std::string bytes = validStoreBytes(scratch);
                    return bytes.substr(0, bytes.size() / 2);
                }},
        BadFile{"OurTableMissing",
                [](const fs::path& scratch) {
                    return databaseBytes(scratch,
                                         "PRAGMA application_id = " + std::to_string(engine::StoreFile::kApplicationId));
                }},
        BadFile{"TableOfAnotherShape",
                [](const fs::path& scratch) {
                    return databaseBytes(scratch, "CREATE TABLE settings(name TEXT, number INTEGER);"
                                                  " INSERT INTO settings VALUES('a', 1)");
                },
                "foreign"},
        BadFile{"AnotherProgramsDatabase",
                [](const fs::path& scratch) {
                    return databaseBytes(scratch, "CREATE TABLE scores(name TEXT, points INTEGER);"
                                                  " INSERT INTO scores VALUES('a', 1)");
                },
                "foreign"},
        BadFile{"OurTableInAnotherProgramsDatabase",
                [](const fs::path& scratch) {
                    return databaseBytes(scratch, "PRAGMA application_id = 42;"
                                                  " CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT, value)");
                },
                "foreign"}),
    testing_support::CaseName{});

// An empty file is a valid empty database, not damage: nothing is moved.
TEST(StoreRecovery, EmptyFileIsAFreshStore) {
    testing_support::QuietLog quiet;
    TempFolder folder;
    writeBytes(folder / KeyValueStore::kFileName, "");
    KeyValueStore store(folder.path());
    store.setInt("COIN", 1);
    EXPECT_TRUE(store.save());
    EXPECT_TRUE(filesAside(folder.path()).empty());
    EXPECT_TRUE(engine::Log::lines().empty());
}

// A log of commits not yet copied into a damaged file belongs to it: it moves aside with
// it instead of being replayed into the fresh store.
TEST(StoreRecovery, LeftoverLogMovesAsideWithTheBadFile) {
    testing_support::QuietLog quiet;
    TempFolder folder;
    const fs::path file = folder / KeyValueStore::kFileName;
    const std::string bytes = validStoreBytes(folder.path());
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto* store = new KeyValueStore(folder.path());  // never closed: its log stays behind
        store->setString("key 299", "changed");
        _exit(store->save() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(fs::file_size(fs::path(file.string() + "-wal")), 0u);
    const std::string damaged = overwritten(bytes, 4096, bytes.size() / 2);
    writeBytes(file, damaged);

    KeyValueStore store(folder.path());
    EXPECT_TRUE(store.entries().empty());
    auto aside = filesAside(folder.path());
    EXPECT_EQ(aside.size(), 2u);  // the file and its log
    for (const auto& path : aside) {
        if (!path.string().ends_with("-wal")) {
            EXPECT_TRUE(readBytes(path) == damaged) << "the file moved aside is not the one found";
        }
    }
}

// A file damaged while the game runs is found when a save has to open it again; the
// fresh file then gets every value the game holds, not only the latest writes.
TEST(StoreRecovery, FileDamagedWhileRunningIsReplacedWithEverythingInMemory) {
    testing_support::QuietLog quiet;
    TempFolder folder;
    KeyValueStore store(folder.path(), {.busyTimeoutMs = 10});
    for (int i = 0; i < 300; ++i) store.setInt("key " + std::to_string(i), i);
    ASSERT_TRUE(store.save());
    {
        engine::SqliteDatabase other;  // a failed save makes the store reopen the file
        other.open(store.filePath().string(), false);
        other.exec("BEGIN IMMEDIATE");
        store.setInt("COIN", 300);
        ASSERT_FALSE(store.save());
    }
    writeBytes(store.filePath(), overwritten(readBytes(store.filePath()), 4096, 8192));
    engine::Log::clear();
    EXPECT_TRUE(store.save());
    EXPECT_TRUE(engine::Log::contains("moved it to"));

    KeyValueStore reopened(folder.path());
    EXPECT_EQ(reopened.entries().size(), 301u);
    EXPECT_EQ(reopened.getInt("key 150"), 150);
    EXPECT_EQ(reopened.getInt("COIN"), 300);
}

namespace {

// Our saved store, closed, with the log another database left beside it.
struct LeftoverLog {
    const char* name;
    bool stamped;          // false: the file was written before store files were stamped
    const char* otherSql;  // what the other database committed into its log
    bool valuesSurvive;    // else our file and the log move aside together
};

class StoreLeftoverLogTest : public ::testing::TestWithParam<LeftoverLog> {
protected:
    testing_support::QuietLog quiet;
};

// The log of another database whose commits never reached its file.
std::string logOfAnotherDatabase(const fs::path& scratch, const char* sql) {
    const fs::path file = scratch / "other.db";
    engine::SqliteDatabase other;
    other.open(file.string(), true);
    other.exec("PRAGMA journal_mode=WAL");
    other.exec(sql);
    other.keepLogOnClose();
    other.close();
    return readBytes(fs::path(file.string() + "-wal"));
}

}  // namespace

// SQLite replays any log beside the file. One that contradicts the file's own header goes
// aside and the saved values stay; otherwise our file goes aside with it. Either way one
// line says so: the store is never emptied without a word.
TEST_P(StoreLeftoverLogTest, LogOfAnotherDatabaseNeverEmptiesTheStoreSilently) {
    TempFolder scratch, folder;
    const fs::path file = folder / KeyValueStore::kFileName;
    {
        KeyValueStore store(folder.path());
        store.setInt("COIN", 350);
        ASSERT_TRUE(store.save());
    }
    if (!GetParam().stamped) {
        engine::SqliteDatabase raw;
        raw.open(file.string(), false);
        raw.exec("PRAGMA application_id = 0; PRAGMA user_version = 0");
    }
    const std::string ours = readBytes(file);
    const std::string log = logOfAnotherDatabase(scratch.path(), GetParam().otherSql);
    ASSERT_GT(log.size(), 32u) << "the other database left no commits in its log";
    writeBytes(fs::path(file.string() + "-wal"), log);

    {
        KeyValueStore store(folder.path());
        ASSERT_EQ(engine::Log::lines().size(), 1u);
        EXPECT_NE(engine::Log::lines()[0].text.find(file.string()), std::string::npos);
        EXPECT_EQ(store.getInt("COIN"), GetParam().valuesSurvive ? 350 : 0);
        store.setInt("MUSIC", 1);
        EXPECT_TRUE(store.save());
    }
    std::vector<std::string> aside;
    for (const auto& path : filesAside(folder.path(), "foreign")) aside.push_back(readBytes(path));
    std::vector<std::string> expected = {log};
    if (!GetParam().valuesSurvive) expected.push_back(ours);
    EXPECT_TRUE(std::is_permutation(aside.begin(), aside.end(), expected.begin(), expected.end()))
        << "not exactly the set found was moved aside";
    KeyValueStore reopened(folder.path());
    EXPECT_EQ(reopened.getInt("COIN"), GetParam().valuesSurvive ? 350 : 0);
    EXPECT_EQ(reopened.getInt("MUSIC"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Logs, StoreLeftoverLogTest,
    ::testing::Values(
        LeftoverLog{"AnotherProgramsLog", true, "CREATE TABLE scores(name, points); INSERT INTO scores VALUES('a', 1)",
                    true},
        LeftoverLog{"LogOfADatabaseWithoutTables", true, "PRAGMA user_version = 7", true},
        LeftoverLog{"LogOfADatabaseWithoutTablesBesideAnUnstampedFile", false, "PRAGMA user_version = 7", true},
        LeftoverLog{"AnotherProgramsLogBesideAnUnstampedFile", false,
                    "CREATE TABLE scores(name, points); INSERT INTO scores VALUES('a', 1)", false}),
    testing_support::CaseName{});

// A store file written before files were stamped is ours: its values stay, it gets the
// stamp and an id of its own, and nothing is logged.
TEST(StoreRecovery, UnstampedStoreIsKeptAndStamped) {
    testing_support::QuietLog quiet;
    TempFolder folder;
    const fs::path file = folder / KeyValueStore::kFileName;
    {
        KeyValueStore store(folder.path());
        store.setInt("COIN", 350);
        ASSERT_TRUE(store.save());
    }
    engine::SqliteDatabase raw;
    ASSERT_EQ(raw.open(file.string(), false), 0);
    ASSERT_EQ(raw.exec("PRAGMA application_id = 0; PRAGMA user_version = 0"), 0);
    raw.close();

    EXPECT_EQ(KeyValueStore(folder.path()).getInt("COIN"), 350);
    EXPECT_TRUE(engine::Log::lines().empty());
    EXPECT_TRUE(filesAside(folder.path()).empty() && filesAside(folder.path(), "foreign").empty());
    ASSERT_EQ(raw.open(file.string(), false, true), 0);
    std::int64_t stamp = 0;
    ASSERT_EQ(raw.queryInt("PRAGMA application_id", stamp), 0);
    EXPECT_EQ(stamp, engine::StoreFile::kApplicationId);
    std::int64_t id = 0;
    ASSERT_EQ(raw.queryInt("PRAGMA user_version", id), 0);
    EXPECT_NE(id, 0);
}

namespace {

// Opens the store in `folder` in a child process, writes `coins`, saves and ends without
// closing the file, as a killed game does: the commit stays in the log beside the file.
void saveAndDie(const fs::path& folder, int coins) {
    pid_t child = fork();
    if (child == 0) {
        KeyValueStore store(folder);
        store.setInt("COIN", coins);
        _exit(store.save() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace

// Every profile's store has the same stamp and schema; a log copied from another profile
// goes aside unapplied with one line, and this store keeps its values. A profile's own log,
// left by a killed game, is still replayed.
TEST(StoreRecovery, LogOfAnotherProfilesStoreIsSetAside) {
    testing_support::QuietLog quiet;
    TempFolder ours, theirs;
    {
        KeyValueStore store(ours.path());
        store.setInt("COIN", 111);
        ASSERT_TRUE(store.save());
    }
    saveAndDie(theirs.path(), 999);
    const fs::path theirLog = theirs / (std::string(KeyValueStore::kFileName) + "-wal");
    const std::string log = readBytes(theirLog);
    ASSERT_GT(log.size(), 32u) << "the killed game left no commits in its log";
    const fs::path file = ours / KeyValueStore::kFileName;
    writeBytes(fs::path(file.string() + "-wal"), log);

    {
        KeyValueStore store(ours.path());
        EXPECT_EQ(store.getInt("COIN"), 111);
        ASSERT_EQ(engine::Log::lines().size(), 1u);
        const engine::LogLine& line = engine::Log::lines()[0];
        EXPECT_EQ(line.level, engine::LogLevel::Warning);
        EXPECT_NE(line.text.find(file.string() + "-wal"), std::string::npos) << line.text;
        EXPECT_NE(line.text.find("moved it to"), std::string::npos) << line.text;
        store.setInt("MUSIC", 1);
        EXPECT_TRUE(store.save());
    }
    const std::vector<fs::path> aside = filesAside(ours.path(), "foreign");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0]), log) << "the log was not kept as found";
    KeyValueStore reopened(ours.path());
    EXPECT_EQ(reopened.getInt("COIN"), 111);
    EXPECT_EQ(reopened.getInt("MUSIC"), 1);

    engine::Log::clear();
    EXPECT_EQ(KeyValueStore(theirs.path()).getInt("COIN"), 999) << "a store's own log is its saves";
    EXPECT_TRUE(engine::Log::lines().empty());
}

// A store from before stores had ids loads with its values, and the log its last run left
// is replayed; then it has an id, and its next log is checked against it.
TEST(StoreRecovery, StoreWithoutAnIdKeepsItsValuesAndItsLog) {
    testing_support::QuietLog quiet;
    TempFolder folder;
    const fs::path file = folder / KeyValueStore::kFileName;
    {
        KeyValueStore store(folder.path());
        store.setInt("COIN", 111);
        ASSERT_TRUE(store.save());
    }
    {
        // The last run of an older game: no id in the header, and a commit left in the log.
        engine::SqliteDatabase raw;
        ASSERT_EQ(raw.open(file.string(), false), 0);
        ASSERT_EQ(raw.exec("PRAGMA user_version = 0"), 0);
        ASSERT_EQ(raw.exec("PRAGMA wal_checkpoint(TRUNCATE)"), 0);
        ASSERT_EQ(raw.exec("UPDATE settings SET value = 222 WHERE key = 'COIN'"), 0);
        raw.keepLogOnClose();
    }
    ASSERT_GT(fs::file_size(file.string() + "-wal"), 32u);
    {
        KeyValueStore store(folder.path());
        EXPECT_EQ(store.getInt("COIN"), 222);
        EXPECT_TRUE(engine::Log::lines().empty());
    }
    engine::SqliteDatabase raw;
    ASSERT_EQ(raw.open(file.string(), false, true), 0);
    std::int64_t id = 0;
    ASSERT_EQ(raw.queryInt("PRAGMA user_version", id), 0);
    EXPECT_NE(id, 0);
}
