#pragma once
// The balance table written out: JSON for tools and a Markdown table for people, rows in
// mode and level order. Nothing in them depends on the machine or the time of day, so the
// same seed gives the same bytes.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/BalanceTable.h"

struct BalanceSummary {
    std::uint32_t seed = 1;
    int runsPerLevel = 0;
    int frames = 0;  // the frame budget of one run
    std::vector<BalanceRow> rows;
};

nlohmann::json balanceJson(const BalanceSummary& summary);
// The camera's figures over every run, as one sentence (printed by the runner too).
std::string cameraLine(const BalanceSummary& summary);
std::string balanceMarkdown(const BalanceSummary& summary);
// The Markdown file beside the JSON one: the same name with the extension .md.
std::filesystem::path markdownPath(const std::filesystem::path& jsonFile);
// False with `error` set when the Markdown file would be the JSON file itself (`--out T.md`).
bool balanceFilesApart(const std::filesystem::path& jsonFile, std::string& error);
// Writes both files; false with `error` set when one cannot be written.
bool writeBalanceFiles(const std::filesystem::path& jsonFile, const BalanceSummary& summary, std::string& error);
