/*
 * Runs the key-value store against real files in a temporary folder: values are set, saved, and
 * read back through a second store opened on the same folder. Reads are served from what a store
 * holds in memory, so only a fresh store shows what reached the file. Most tests therefore close
 * the first store by ending a block before they open the next. The fixture gives each test its own
 * folder, and the log is checked where rows are skipped or where silence is expected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Sqlite.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/TempFolder.h"

using engine::KeyValueStore;
using engine::StoredValue;
using testing_support::TempFolder;

namespace {

// The alternative held by the value decides which setter and which getter are used, so a literal
// of the wrong type would test another path.
struct Entry {
    std::string key;
    StoredValue value;
};

// Values at the edges of each type, under keys that would break spliced SQL.
std::vector<Entry> edgeEntries() {
    using Limits = std::numeric_limits<float>;
    // Keys must be distinct, since the reopen test compares the number of stored entries with the
    // size of this list. The text with a nul gives its length, 3, because construction from the
    // literal alone would stop after "a".
    return {
        {"COIN", std::int32_t{300}},
        {"int min", std::numeric_limits<std::int32_t>::min()},
        {"int max", std::numeric_limits<std::int32_t>::max()},
        {"int -1", std::int32_t{-1}},
        {"", std::int32_t{7}},
        {"GAMESPEED", 1.0f},
        {"float tenth", 0.1f},
        {"float negative zero", -0.0f},
        {"float smallest", Limits::denorm_min()},
        {"float largest", Limits::max()},
        {"float infinity", -Limits::infinity()},
        {"float nan", Limits::quiet_NaN()},
        {"MODE_CONTINUE", std::string("Classic")},
        {"text empty", std::string()},
        {"text unicode", std::string("灵敏度: 1.5 \xF0\x9F\x91\x8A")},
        {"text with nul", std::string("a\0b", 3)},
        {"text long", std::string(100000, 'x')},
        {"'; DROP TABLE settings; --", std::string("\"); DELETE FROM settings; --")},
        {"Key With Spaces And Case", std::string("?1 ?2 :name @x $y")},
    };
}

void write(KeyValueStore& store, const Entry& entry) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // if constexpr drops the branches for other types at compile time; with a plain if,
            // each setter would have to accept every type in the variant.
            if constexpr (std::is_same_v<T, std::int32_t>) store.setInt(entry.key, v);
            if constexpr (std::is_same_v<T, float>) store.setFloat(entry.key, v);
            if constexpr (std::is_same_v<T, std::string>) store.setString(entry.key, v);
        },
        entry.value);
}

void expectReadsBack(const KeyValueStore& store, const Entry& entry) {
    SCOPED_TRACE("key \"" + entry.key + "\"");
    // A failed ASSERT leaves only this helper, so the caller's loop goes on to the next entry.
    ASSERT_TRUE(store.hasKey(entry.key));
    if (const auto* i = std::get_if<std::int32_t>(&entry.value)) {
        EXPECT_EQ(store.getInt(entry.key), *i);
    }
    if (const auto* s = std::get_if<std::string>(&entry.value)) {
        EXPECT_EQ(store.getString(entry.key), *s);
    }
    if (const auto* f = std::get_if<float>(&entry.value)) {
        float read = store.getFloat(entry.key);
        // NaN compares unequal to itself, so it needs a check of its own.
        if (std::isnan(*f)) {
            EXPECT_TRUE(std::isnan(read));
        } else {
            EXPECT_EQ(read, *f);
            // -0.0f equals 0.0f, so the comparison above would miss a lost sign.
            EXPECT_EQ(std::signbit(read), std::signbit(*f));
        }
    }
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    testing_support::QuietLog quiet;
    TempFolder folder;
};

}  // namespace

TEST_F(KeyValueStoreTest, EveryTypeReadsBackAfterCloseAndReopen) {
    const auto entries = edgeEntries();
    {
        KeyValueStore store(folder.path());
        for (const auto& entry : entries) write(store, entry);
        // Reads before the save check the values in memory; the same reads after the reopen check
        // the file.
        for (const auto& entry : entries) expectReadsBack(store, entry);
        ASSERT_TRUE(store.save());
    }
    KeyValueStore reopened(folder.path());
    // An equal count shows that no two keys were merged and no extra row was loaded.
    EXPECT_EQ(reopened.entries().size(), entries.size());
    for (const auto& entry : entries) expectReadsBack(reopened, entry);
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(KeyValueStoreTest, AbsentKeysReadAsZeroAndEmpty) {
    KeyValueStore store(folder.path());
    EXPECT_FALSE(store.hasKey("MODE_CONTINUE"));
    EXPECT_EQ(store.getInt("MODE_CONTINUE"), 0);
    EXPECT_EQ(store.getFloat("MODE_CONTINUE"), 0.0f);
    EXPECT_EQ(store.getString("MODE_CONTINUE"), "");
}

// A key holds one type; reading it as another finds nothing, before and after a reopen.
TEST_F(KeyValueStoreTest, ReadingAnotherTypeReadsAbsent) {
    {
        KeyValueStore store(folder.path());
        store.setInt("an int", 5);
        store.setFloat("a float", 2.5f);
        store.setString("a text", "12");
        store.setInt("retyped", 9);
        // The second write replaces the int 9 along with its type, so after the reopen getInt
        // gives 0 and not 9.
        store.setString("retyped", "nine");
        ASSERT_TRUE(store.save());
    }
    KeyValueStore store(folder.path());
    EXPECT_EQ(store.getFloat("an int"), 0.0f);
    EXPECT_EQ(store.getString("an int"), "");
    EXPECT_EQ(store.getInt("a float"), 0);
    EXPECT_EQ(store.getString("a float"), "");
    EXPECT_EQ(store.getInt("a text"), 0);
    EXPECT_EQ(store.getFloat("a text"), 0.0f);
    EXPECT_EQ(store.getInt("retyped"), 0);
    EXPECT_EQ(store.getString("retyped"), "nine");
    // The failed reads above did not mean that the key is absent: hasKey answers whatever the
    // type.
    EXPECT_TRUE(store.hasKey("an int"));
}

TEST_F(KeyValueStoreTest, OnlySavedWritesAndDeletionsSurviveAReopen) {
    {
        KeyValueStore store(folder.path());
        store.setInt("kept", 1);
        store.setInt("deleted", 2);
        ASSERT_TRUE(store.save());
        store.deleteKey("deleted");
        store.setInt("kept", 3);
        ASSERT_TRUE(store.save());
        // Closing a store does not save it. "kept" went 1, 3, 4, but 4 was set after the last
        // save, so the reopened store reads 3.
        store.setInt("kept", 4);
        store.setInt("never saved", 5);
        EXPECT_TRUE(store.hasUnsavedWrites());
    }
    KeyValueStore store(folder.path());
    EXPECT_EQ(store.getInt("kept"), 3);
    EXPECT_FALSE(store.hasKey("deleted"));
    EXPECT_FALSE(store.hasKey("never saved"));
}

// A save writes only the keys changed since the last one, so two stores on one file do
// not undo each other's saves.
TEST_F(KeyValueStoreTest, SaveLeavesKeysItDidNotChange) {
    KeyValueStore first(folder.path());
    // Opened before the first save, so this store holds no COIN in memory. Its own save must leave
    // that row in the file, just as the last save of the first store must leave MUSIC, which it
    // never loaded.
    KeyValueStore second(folder.path());
    first.setInt("COIN", 300);
    ASSERT_TRUE(first.save());
    second.setInt("MUSIC", 0);
    ASSERT_TRUE(second.save());
    first.setInt("SOUND", 1);
    ASSERT_TRUE(first.save());
    KeyValueStore third(folder.path());
    EXPECT_EQ(third.getInt("COIN"), 300);
    EXPECT_EQ(third.getInt("MUSIC"), 0);
    // A missing key also reads as 0, so only hasKey proves that the stored 0 survived.
    EXPECT_TRUE(third.hasKey("MUSIC"));
    EXPECT_EQ(third.getInt("SOUND"), 1);
}

TEST_F(KeyValueStoreTest, MemoryOnlyStoreKeepsValuesAndWritesNoFile) {
    KeyValueStore store;
    store.setInt("COIN", 10);
    EXPECT_TRUE(store.save());
    EXPECT_EQ(store.getInt("COIN"), 10);
    // Without a file, a save still succeeds and clears the pending state.
    EXPECT_FALSE(store.hasUnsavedWrites());
    EXPECT_TRUE(store.filePath().empty());
}

TEST_F(KeyValueStoreTest, FileIsCreatedInAFolderMadeOnFirstUse) {
    auto nested = folder.path() / "profiles" / "second";
    KeyValueStore store(nested);
    EXPECT_EQ(store.filePath(), nested / KeyValueStore::kFileName);
    // Nothing has been set or saved yet: opening the store alone makes both folders and the file.
    EXPECT_TRUE(std::filesystem::exists(store.filePath()));
}

// Rows that do not hold a value of their stored type (edited by hand, or written by a
// later version) read as absent; the rest of the file still loads.
TEST_F(KeyValueStoreTest, RowsThatDoNotMatchTheirTypeReadAsAbsent) {
    {
        KeyValueStore store(folder.path());
        store.setInt("COIN", 300);
        ASSERT_TRUE(store.save());
        engine::SqliteDatabase raw;
        ASSERT_EQ(raw.open(store.filePath().string(), false), 0);
        // 5000000000 is above the int32 maximum of 2147483647, and the last row holds an integer
        // under the type float. With the text and the unknown type, that makes the four rows
        // counted in the log line.
        ASSERT_EQ(raw.exec("INSERT INTO settings VALUES('too big', 'int', 5000000000),"
                           " ('text in an int', 'int', 'x'), ('unknown type', 'blob', 1),"
                           " ('int in a float', 'float', 2)"),
                  0);
    }
    KeyValueStore store(folder.path());
    EXPECT_EQ(store.getInt("COIN"), 300);
    for (const char* key : {"too big", "text in an int", "unknown type", "int in a float"}) {
        EXPECT_FALSE(store.hasKey(key)) << key;
    }
    EXPECT_TRUE(engine::Log::contains("skipped 4 rows"));
}
