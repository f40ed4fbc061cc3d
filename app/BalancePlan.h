#pragma once
// What a balance run plays: the levels of every mode in mode and level order (mode key + "_"
// + level number), optionally narrowed to some of them, and the seed of each run, drawn from
// the run's seed, the level's name and the run's index, so a level's runs do not depend on
// which other levels are played.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/MODEINFO.h"

struct BalanceJob {
    std::string level;
    int index = 0;  // run number within the level, from 0
    std::uint32_t seed = 0;
};

// Every level scene of `modes`, in order.
std::vector<std::string> modeLevels(const std::vector<MODEINFO>& modes);
// `all` narrowed to `wanted` (kept in the order of `all`; empty: all of them). A name not in
// `all` sets `error` and gives none.
std::optional<std::vector<std::string>> chooseLevels(const std::vector<std::string>& all,
                                                     const std::vector<std::string>& wanted, std::string& error);
std::uint32_t runSeed(std::uint32_t seed, const std::string& level, int index);
// `runs` jobs per level, level by level.
std::vector<BalanceJob> planJobs(const std::vector<std::string>& levels, int runs, std::uint32_t seed);
// The order to start planJobs' jobs in: each level's first run, then each level's second,
// and so on, so the long fights of one level are spread over the whole run and do not all
// come at its end.
std::vector<std::size_t> playOrder(std::size_t levels, int runs);
