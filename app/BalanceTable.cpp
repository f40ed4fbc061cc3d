/*
 * Condenses the runs of one level into one row of the balance table. A single pass counts
 * outcomes, feeds completed runs to the mission and camera totals and gathers times, health and
 * coins; rates and medians follow once the pass is over. A failed run adds to the run and failure
 * counts and stays in the results, but shifts no rate or median.
 */
#include "app/BalanceTable.h"

#include <algorithm>

std::optional<double> median(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) return values[middle];
    // For 10, 20, 40, 60 the middle index is 2, giving (20 + 40) / 2 = 30.
    return (values[middle - 1] + values[middle]) / 2.0;
}

double rate(int count, int total) { return total > 0 ? static_cast<double>(count) / total : 0.0; }

void addCamera(BalanceCamera& total, const BalanceCamera& more) {
    total.frames += more.frames;
    total.safeAreaMisses += more.safeAreaMisses;
    total.wallMisses += more.wallMisses;
    // Shares do not add up as counts do: 0.2 and 0.5 give 0.5.
    total.beyondWalls = std::max(total.beyondWalls, more.beyondWalls);
}

namespace {
void countMissions(const BalanceRun& run, BalanceRow& row) {
    for (std::size_t i = 0; i < row.missions.size(); ++i) {
        BalanceMissionColumn& column = row.missions[i];
        // An empty kind marks a column not yet filled; later runs leave its threshold alone.
        if (column.kind.empty()) {
            column.kind = run.missions[i].kind;
            column.threshold = run.missions[i].threshold;
        }
        if (run.won() && run.missions[i].met) ++column.met;
    }
}
}  // namespace

BalanceRow tabulate(const std::string& level, std::vector<BalanceRun> runs) {
    BalanceRow row;
    row.level = level;
    row.runs = static_cast<int>(runs.size());
    std::vector<double> times;
    std::vector<double> health;
    std::vector<double> coins;
    for (const BalanceRun& run : runs) {
        if (!run.completed()) {
            ++row.failed;
            continue;
        }
        ++row.completed;
        countMissions(run, row);
        addCamera(row.camera, run.camera);
        coins.push_back(run.coinsEarned);
        if (run.outcome.empty()) ++row.undecided;
        if (run.outcome == "lose") ++row.losses;
        if (run.won()) {
            ++row.wins;
            if (run.healthLeft) health.push_back(*run.healthLeft);
        }
        if (run.fightTime) times.push_back(*run.fightTime);
    }
    row.winRate = rate(row.wins, row.completed);
    row.medianFightTime = median(times);
    row.medianHealthLeft = median(health);
    row.medianCoinsEarned = median(coins);
    // Met in 3 of 4 wins among 10 completed runs gives 0.3, not 0.75.
    for (BalanceMissionColumn& column : row.missions) column.rate = rate(column.met, row.completed);
    // Moved only now, as the loop above reads the runs.
    row.results = std::move(runs);
    return row;
}
