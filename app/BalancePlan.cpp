/*
 * Decides what a balance run plays, as plain calculation without files or processes. Level names
 * come from the modes, may be narrowed to the wanted ones, and are then multiplied into jobs, one
 * for every run of a level, with a seed of its own. playOrder gives positions in that job list, so
 * it must be called with the same level and run counts as planJobs.
 */
#include "app/BalancePlan.h"

#include <algorithm>

std::vector<std::string> modeLevels(const std::vector<MODEINFO>& modes) {
    std::vector<std::string> levels;
    for (const MODEINFO& mode : modes) {
        // Levels count from 1: a mode with maxLevel 3 gives three names ending in _1, _2 and _3,
        // and one with maxLevel 0 gives none.
        for (int level = 1; level <= mode.maxLevel; ++level) levels.push_back(mode.keyMode + "_" + std::to_string(level));
    }
    return levels;
}

std::optional<std::vector<std::string>> chooseLevels(const std::vector<std::string>& all,
                                                     const std::vector<std::string>& wanted, std::string& error) {
    if (wanted.empty()) return all;
    for (const std::string& name : wanted) {
        if (std::find(all.begin(), all.end(), name) != all.end()) continue;
        std::string known;
        for (const std::string& level : all) known += (known.empty() ? "" : ", ") + level;
        error = "--levels: no level named '" + name + "'; the levels are: " + known;
        return std::nullopt;
    }
    std::vector<std::string> chosen;
    // Walking over `all` rather than `wanted` keeps the mode order and takes a level named twice
    // only once.
    for (const std::string& level : all) {
        if (std::find(wanted.begin(), wanted.end(), level) != wanted.end()) chosen.push_back(level);
    }
    return chosen;
}

namespace {
// SplitMix64's finaliser: every input bit reaches every output bit.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// FNV-1a over the name's bytes.
std::uint64_t nameHash(const std::string& name) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : name) hash = (hash ^ c) * 0x100000001b3ULL;
    return hash;
}
}  // namespace

std::uint32_t runSeed(std::uint32_t seed, const std::string& level, int index) {
    // Level and index are mixed in one after the other, so neighbouring runs get unrelated seeds.
    // Any change to these steps changes every fight of an existing seed.
    std::uint64_t x = mix(mix(seed) ^ nameHash(level));
    x = mix(x ^ static_cast<std::uint64_t>(index));
    return static_cast<std::uint32_t>(x >> 32);
}

std::vector<BalanceJob> planJobs(const std::vector<std::string>& levels, int runs, std::uint32_t seed) {
    std::vector<BalanceJob> jobs;
    for (const std::string& level : levels) {
        for (int index = 0; index < runs; ++index) jobs.push_back({level, index, runSeed(seed, level, index)});
    }
    return jobs;
}

std::vector<std::size_t> playOrder(std::size_t levels, int runs) {
    std::vector<std::size_t> order;
    for (std::size_t index = 0; index < static_cast<std::size_t>(runs); ++index) {
        // Relies on planJobs' layout, where a level's runs lie together: 2 levels of 3 runs give
        // 0, 3, 1, 4, 2, 5.
        for (std::size_t level = 0; level < levels; ++level) order.push_back(level * static_cast<std::size_t>(runs) + index);
    }
    return order;
}
