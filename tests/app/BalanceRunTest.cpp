// `splitfall --balance` through the real binary: bot-played runs of a few levels repeat their
// table byte for byte for one seed and change with another, a run whose child fails is
// reported with its exit code, and the temporary folders are gone afterwards.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace fs = std::filesystem;

namespace {

struct Balance : ::testing::Test {
    testing_support::TempFolder folder;

    // Runs the balance of Classic_1 and Dojo_1, two runs each, with its temporary files in
    // the test's folder; `environment` goes before the command. The exit code, or -1.
    int run(const std::string& out, const std::string& seed, const std::string& environment = "") {
        const std::string dir = folder.path().string();
        fs::create_directories(folder / "tmp");
        std::string command = environment + " TMPDIR='" + dir + "/tmp' '" + SPLITFALL_BINARY +
                              "' --balance --levels Dojo_1,Classic_1 --runs 2 --jobs 3 --seed " + seed + " --out '" +
                              dir + "/" + out + "' 2>'" + dir + "/stderr.txt'";
        int status = std::system(command.c_str());
        return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string text(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::uint32_t> seeds(const json& table) const {
        std::vector<std::uint32_t> out;
        for (const json& level : table["levels"]) {
            for (const json& result : level["results"]) out.push_back(result["seed"].get<std::uint32_t>());
        }
        return out;
    }
    bool scratchIsGone() const { return fs::is_empty(folder / "tmp"); }
};

TEST_F(Balance, RepeatsItsTableForASeedAndChangesTheRunSeedsWithAnother) {
    ASSERT_EQ(run("a.json", "7"), 0) << text("stderr.txt");
    EXPECT_TRUE(scratchIsGone());
    ASSERT_EQ(run("b.json", "7"), 0) << text("stderr.txt");
    EXPECT_EQ(text("a.json"), text("b.json"));
    EXPECT_EQ(text("a.md"), text("b.md"));
    ASSERT_EQ(run("c.json", "8"), 0) << text("stderr.txt");

    json table = json::parse(text("a.json"));
    ASSERT_EQ(table["levels"].size(), 2u);
    EXPECT_EQ(table["levels"][0]["level"], "Classic_1") << "rows in mode and level order";
    EXPECT_EQ(table["levels"][1]["level"], "Dojo_1");
    for (const json& level : table["levels"]) {
        EXPECT_EQ(level["completed"], 2);
        EXPECT_EQ(level["wins"].get<int>() + level["losses"].get<int>() + level["undecided"].get<int>(), 2);
        ASSERT_EQ(level["results"].size(), 2u);
        for (const json& result : level["results"]) {
            EXPECT_EQ(result["exitCode"], 0);
            if (result["outcome"] == "win") {
                EXPECT_GT(result["fightTime"].get<double>(), 0.0) << result;
                EXPECT_GE(result["healthLeft"].get<int>(), 0) << result;
                EXPECT_LE(result["healthLeft"].get<int>(), 100) << result;
                EXPECT_GE(result["coinsEarned"].get<int>(), 10) << "a won fight pays its kills";
            }
        }
    }
    std::vector<std::uint32_t> seven = seeds(table);
    std::vector<std::uint32_t> eight = seeds(json::parse(text("c.json")));
    ASSERT_EQ(seven.size(), 4u);
    ASSERT_EQ(eight.size(), 4u);
    for (std::size_t i = 0; i < seven.size(); ++i) EXPECT_NE(seven[i], eight[i]) << "run " << i;
    EXPECT_NE(text("a.md").find("| Classic_1 | 2/2 |"), std::string::npos) << text("a.md");
}

// The Markdown table goes beside the JSON one; a name for which it would be the JSON file
// itself (by its extension or through a link) is refused before anything is played.
TEST_F(Balance, RefusesAnOutNameTheMarkdownTableWouldOverwrite) {
    ASSERT_EQ(run("t.md", "1"), 2);
    EXPECT_NE(text("stderr.txt").find("--out"), std::string::npos) << text("stderr.txt");
    EXPECT_FALSE(fs::exists(folder / "t.md"));
    EXPECT_TRUE(scratchIsGone());

    std::ofstream(folder / "linked.json") << "{}";
    fs::create_symlink(folder / "linked.json", folder / "linked.md");
    ASSERT_EQ(run("linked.json", "1"), 2) << text("stderr.txt");
    EXPECT_EQ(text("linked.json"), "{}");
}

// A level file made wrong in a copy of the game's resources: its runs' children stop with 2,
// the other level plays on, and the runner says so with 1.
TEST_F(Balance, ReportsAChildThatFailsWithItsExitCode) {
    const fs::path content = fs::path(SPLITFALL_SOURCE_DIR) / "content";
    fs::create_directories(folder / "res");
    fs::copy(content / "levels", folder / "res/levels", fs::copy_options::recursive);
    fs::copy(content / "Localization", folder / "res/Localization", fs::copy_options::recursive);
    json level = json::parse(std::ifstream(folder / "res/levels/Dojo_1.json"));
    level["enemies"][0]["variant"] = "giant";
    std::ofstream(folder / "res/levels/Dojo_1.json") << level.dump();

    ASSERT_EQ(run("f.json", "1", "SPLITFALL_RESOURCE_DIR='" + (folder / "res").string() + "'"), 1)
        << text("stderr.txt");
    EXPECT_TRUE(scratchIsGone());
    json table = json::parse(text("f.json"));
    const json& classic = table["levels"][0];
    const json& dojo = table["levels"][1];
    EXPECT_EQ(classic["completed"], 2);
    EXPECT_EQ(classic["failed"], 0);
    EXPECT_EQ(dojo["failed"], 2);
    for (const json& result : dojo["results"]) {
        EXPECT_EQ(result["exitCode"], 2);
        EXPECT_EQ(result["failure"], "exit 2");
    }
    EXPECT_NE(text("f.md").find("run 0: exit 2, run 1: exit 2"), std::string::npos) << text("f.md");
    EXPECT_NE(text("stderr.txt").find("giant"), std::string::npos) << "the child's error line is passed on";
}

}  // namespace
