#pragma once
// One bot-played run of a level in a balance run: what the runner asked for (level, run index,
// seed) and what the child's report gave back, or why the run failed.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

struct BalanceMission {
    std::string kind;  // "KILL_ALL", "DO_NOT_USE_BOOSTER", "HEALTH_LEFT" or "COMPLETE_IN"
    double threshold = 0.0;
    bool met = false;  // met by this fight, as the fight judged it
};

// How well the camera framed the run (the report's camera figures; zeros when it had none).
struct BalanceCamera {
    long long frames = 0;          // frames the camera framed the fight
    long long safeAreaMisses = 0;  // of them, frames with a living fighter outside the safe area
    long long wallMisses = 0;      // of them, frames showing more than allowed beyond the walls
    double beyondWalls = 0.0;      // the largest share of the view beyond the walls
};

struct BalanceRun {
    std::string level;
    int index = 0;  // the run's number within its level, from 0
    std::uint32_t seed = 0;
    // Empty when the run completed; else why not: "exit 2", "signal 11", "no report", ...
    std::string failure;
    int exitCode = 0;  // the child's exit code; 128 + the signal when a signal ended it
    std::string outcome;  // "win", "lose", or empty while undecided when the run ended
    std::optional<double> fightTime;  // game seconds fought
    std::optional<int> healthLeft;    // the player's health left, percent
    std::array<BalanceMission, 3> missions;
    int coinsEarned = 0;
    BalanceCamera camera;

    bool completed() const { return failure.empty(); }
    bool won() const { return completed() && outcome == "win"; }
};

// Fills `run`'s results from a child's report; false (and the failure set) when the report
// lacks what the table needs.
bool readBalanceReport(const nlohmann::json& report, int startCoins, BalanceRun& run);
