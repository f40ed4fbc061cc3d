// The replays folder keeps the newest 20 recordings plus every one marked as kept, and names
// each new one past the highest number there, kept ones included.
#include <gtest/gtest.h>

#include <fstream>

#include "app/ReplayFolder.h"
#include "tests/support/TempFolder.h"

namespace {
namespace fs = std::filesystem;

void touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

TEST(ReplayFolder, KeepsTheNewestTwentyAndTheKeptOnes) {
    testing_support::TempFolder data;
    fs::path folder = replays::folderIn(data.path());
    for (int i = 0; i < 25; ++i) {
        std::string name = replays::nextName(folder, i % 2 ? "Classic_1" : "2 Player");
        touch(folder / name);
    }
    EXPECT_EQ(replays::nextName(folder, "2 Player"), "000026-2_Player.sfr");
    ASSERT_TRUE(replays::setKept(folder, "000002-Classic_1.sfr", true));
    ASSERT_TRUE(replays::setKept(folder, "000023-2_Player.sfr", true));
    touch(folder / "notes.txt");  // not a replay: left alone
    replays::prune(folder);

    std::vector<replays::Entry> left = replays::list(folder);
    ASSERT_EQ(left.size(), 22u);
    int kept = 0;
    for (const replays::Entry& e : left) {
        if (e.kept) {
            ++kept;
            EXPECT_TRUE(e.number == 2 || e.number == 23) << e.name;
        } else {
            EXPECT_GE(e.number, 4u) << "only the five oldest unkept ones go: " << e.name;
        }
    }
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(left.front().number, 25u) << "newest first";
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    EXPECT_EQ(replays::nextName(folder, "Fight"), "000026-Fight.sfr");

    // Taking the mark away returns it to the pruned ones.
    ASSERT_TRUE(replays::setKept(folder, "000002-Classic_1.sfr", false));
    replays::prune(folder);
    EXPECT_FALSE(fs::exists(folder / "000002-Classic_1.sfr"));
    EXPECT_FALSE(replays::setKept(folder, "../settings.db", true));
}

}  // namespace
