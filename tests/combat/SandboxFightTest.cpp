// Whole fights in the sandbox scenes, steered by scripted axes: the report holds what the
// fighters took, and the developer key revives a dead player.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "app/GameSession.h"
#include "combat/HealthScript.h"
#include "fighters/PlayerMovement.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

namespace {

// Runs complete game sessions frame by frame and judges them from outside, by the written report
// and by the player's health. The fixture gives each test a temporary data folder and fresh
// options, which the test fills in before it builds its session. One test feeds scripted axes
// through an input file and adds up the reported damage; the other presses a key directly on the
// session's input.
struct SandboxRun : ::testing::Test {
    // These members outlive the GameSession, which is local to each test body, so the folder
    // object still exists while a session shuts down.
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    Options options;
    void SetUp() override { options.dataDir = folder.path().string(); }
    std::string file(const char* name) const { return (folder.path() / name).string(); }
};

TEST_F(SandboxRun, TheReportListsEveryResolvedContactWithTheDamageItDealt) {
    options.scene = "Sandbox";
    // The same number drives the loop, goes to finish() and bounds the frames a hit may report.
    options.frames = 1500;
    options.reportFile = file("report.json");
    options.inputFile = file("input.json");
    // The fighters run at each other, then keep circling back into the fight.
    std::ofstream(options.inputFile) << R"([
        {"frame": 1, "axis": "Horizontal", "value": 1}, {"frame": 1, "axis": "Horizontal2", "value": -1},
        {"frame": 300, "axis": "Vertical", "value": 1}, {"frame": 500, "axis": "Horizontal", "value": -1},
        {"frame": 700, "axis": "Vertical", "value": -1}, {"frame": 900, "axis": "Horizontal2", "value": 1},
        {"frame": 1100, "axis": "Horizontal", "value": 1}, {"frame": 1300, "axis": "Vertical2", "value": 1}])";
    // The temporary stream above ends with its statement, which flushes and closes the script
    // before the session is given its path.
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    for (int i = 0; i < options.frames; ++i) session.frame();
    ASSERT_TRUE(session.finish(options.frames));
    json report = json::parse(std::ifstream(options.reportFile));

    const std::set<std::string> parts = {"HeadPlayer", "1Quad_Nect ", "2Quad_NECT (2)_1_top", "1Quad_Nect (1)_2_bot",
                                         "2Quad_Hand_Left", "2Quad_Hand_Left (1)", "2Quad_Hand_Right",
                                         "2Quad_Hand_Right(1)", "3Quad_Leg_Left", "3Quad_Leg_Left (1)",
                                         "3Quad_Leg_Right", "3Quad_Leg_Right (1)"};
    std::size_t hits = 0;
    ASSERT_FALSE(report["fighters"].empty());
    for (const json& fighter : report["fighters"]) {
        SCOPED_TRACE(fighter["name"].get<std::string>());
        ASSERT_TRUE(fighter.contains("health") && fighter.contains("dame") && fighter.contains("deathed"));
        // Sums one fighter's reported hits: two contacts of 5 and 7 would need a dame of 12.
        int damage = 0;
        for (const json& hit : fighter["hits"]) {
            EXPECT_GE(hit["frame"].get<int>(), 1);
            EXPECT_LE(hit["frame"].get<int>(), options.frames);
            EXPECT_NE(std::string("ACDEFG").find(hit["rule"].get<std::string>()), std::string::npos);
            EXPECT_TRUE(parts.count(hit["part"].get<std::string>())) << hit["part"];
            EXPECT_FALSE(hit["other"].get<std::string>().empty());
            damage += hit["damage"].get<int>();
        }
        hits += fighter["hits"].size();
        // Every point of damage came through a recorded contact.
        if (fighter["hits"].size() < HitLog::kCapacity) {
            // A list that has reached the capacity may not hold every contact, so its sum is
            // compared only below that size.
            EXPECT_EQ(damage, fighter["dame"].get<int>());
        }
    }
    // Without this a run in which nobody touched would pass, since the checks on hits would have
    // nothing to loop over.
    EXPECT_GT(hits, 0u) << "the fighters met";
}

TEST_F(SandboxRun, TheDeveloperKeyRevivesADeadPlayer) {
    options.scene = "Sandbox3";
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    session.frame();
    HealthScript* health = PlayerMovement::Instance->getComponent<HealthScript>();
    session.input().pressKey("R");
    session.frame();
    EXPECT_FALSE(health->inRevive) << "a living player is left alone";
    // Damage equal to the whole health kills the player; the ten frames after it let the death
    // take its course before the key is pressed.
    health->changeHealth(health->health);
    for (int i = 0; i < 10; ++i) session.frame();
    session.input().pressKey("R");
    for (int i = 0; i < 60; ++i) session.frame();
    // Sixty frames after the key the revival is still running, yet the damage taken is already
    // back to zero. The end of the revival and the cleared death flag are checked 360 frames
    // later.
    EXPECT_TRUE(health->inRevive);
    EXPECT_EQ(health->dame, 0);
    for (int i = 0; i < 360; ++i) session.frame();
    EXPECT_FALSE(health->inRevive);
    EXPECT_FALSE(health->deathed);
}

}  // namespace
