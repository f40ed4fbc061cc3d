#pragma once
// The balance table: one row per level summing up its runs (win rate, median fight time,
// median health left in won fights, how often each mission was met, coins earned), and the
// small statistics it is made of.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/BalanceRun.h"

// The median of `values` (the mean of the middle two for an even count); none when empty.
std::optional<double> median(std::vector<double> values);
// count / total, 0 when total is 0.
double rate(int count, int total);

struct BalanceMissionColumn {
    std::string kind;  // from the first completed run; empty when none completed
    double threshold = 0.0;
    int met = 0;       // completed runs that won with the mission met (a loss earns no star)
    double rate = 0.0;  // met / completed runs
};

struct BalanceRow {
    std::string level;
    int runs = 0;
    int completed = 0;
    int failed = 0;
    int wins = 0;
    int losses = 0;
    int undecided = 0;  // completed runs that ended with no outcome
    double winRate = 0.0;  // wins / completed runs
    std::optional<double> medianFightTime;   // over the decided runs
    std::optional<double> medianHealthLeft;  // over the won runs
    std::array<BalanceMissionColumn, 3> missions;
    std::optional<double> medianCoinsEarned;  // over the completed runs
    BalanceCamera camera;  // over the completed runs: frames and misses summed, the largest share
    std::vector<BalanceRun> results;  // in run order
};

// The camera figures of several runs or rows together: frames and misses summed, the largest
// share beyond the walls.
void addCamera(BalanceCamera& total, const BalanceCamera& more);

// The row of one level from its runs (in run order).
BalanceRow tabulate(const std::string& level, std::vector<BalanceRun> runs);
