/*
 * Turns a finished balance summary into a JSON document and a Markdown table and writes them side
 * by side. Small helpers build the JSON from the inside out, camera and run first, then the
 * level's row, then the whole. The Markdown side formats the same rows as text, one line a level,
 * and ends with the camera sentence. The Markdown path is derived from the JSON path, so
 * balanceFilesApart has to be asked before writing, or the second file could replace the first.
 */
#include "app/BalanceFiles.h"

#include <cmath>
#include <cstdio>
#include <fstream>

using nlohmann::json;

namespace {
// Rounded to `places` decimals, so the files stay short and readable.
double rounded(double value, int places) {
    // Scales, rounds and scales back: 0.66667 to 4 places becomes 6666.7, then 6667, then 0.6667.
    // Halves round away from zero.
    double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale;
}

json optionalJson(const std::optional<double>& value, int places) {
    // A value that does not exist becomes JSON null, which keeps it apart from a measured zero.
    return value ? json(rounded(*value, places)) : json();
}

json cameraJson(const BalanceCamera& camera) {
    return {{"framedFrames", camera.frames},
            {"safeAreaMisses", camera.safeAreaMisses},
            {"wallMisses", camera.wallMisses},
            {"beyondWalls", rounded(camera.beyondWalls, 4)}};
}

json runJson(const BalanceRun& run) {
    json missions = json::array();
    for (const BalanceMission& mission : run.missions) missions.push_back(mission.met);
    json out{{"run", run.index}, {"seed", run.seed}, {"exitCode", run.exitCode}};
    // A failed run carries only its index, seed, exit code and failure. Readers of the JSON must
    // look for "failure" before they expect an outcome or a camera.
    if (!run.completed()) {
        out["failure"] = run.failure;
        return out;
    }
    // An undecided run has an empty outcome, written as null like the other results that may be
    // absent.
    out["outcome"] = run.outcome.empty() ? json() : json(run.outcome);
    out["fightTime"] = run.fightTime ? json(rounded(*run.fightTime, 2)) : json();
    out["healthLeft"] = run.healthLeft ? json(*run.healthLeft) : json();
    out["missionsMet"] = missions;
    out["coinsEarned"] = run.coinsEarned;
    out["camera"] = cameraJson(run.camera);
    return out;
}

json rowJson(const BalanceRow& row) {
    json missions = json::array();
    for (const BalanceMissionColumn& column : row.missions) {
        // The kind is null when the column has none; the rate is a share from 0 to 1, not a
        // percentage.
        missions.push_back({{"kind", column.kind.empty() ? json() : json(column.kind)},
                            {"threshold", column.threshold},
                            {"met", column.met},
                            {"rate", rounded(column.rate, 4)}});
    }
    json results = json::array();
    for (const BalanceRun& run : row.results) results.push_back(runJson(run));
    return {{"level", row.level},
            {"runs", row.runs},
            {"completed", row.completed},
            {"failed", row.failed},
            {"wins", row.wins},
            {"losses", row.losses},
            {"undecided", row.undecided},
            {"winRate", rounded(row.winRate, 4)},
            {"medianFightTime", optionalJson(row.medianFightTime, 2)},
            {"medianHealthLeftWon", optionalJson(row.medianHealthLeft, 1)},
            {"missions", missions},
            {"medianCoinsEarned", optionalJson(row.medianCoinsEarned, 1)},
            {"camera", cameraJson(row.camera)},
            {"results", results}};
}

// The format must take exactly one double, and a literal percent sign in it is doubled. A share of
// 0.256 gives "26 %" with the default format.
std::string percent(double share, const char* format = "%.0f %%") {
    char text[32];
    std::snprintf(text, sizeof text, format, share * 100.0);
    return text;
}

double missShare(long long misses, long long frames) {
    // With no framed frames the share is 0 rather than a division by zero. The casts keep the
    // fraction that integer division would drop.
    return frames > 0 ? static_cast<double>(misses) / static_cast<double>(frames) : 0.0;
}

std::string number(const std::optional<double>& value, const char* format) {
    if (!value) return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

// What the third mission asks, e.g. "health > 30 %" or "within 20 s".
std::string missionGoal(const BalanceMissionColumn& column) {
    // The threshold is printed with %g, so 30.0 reads "30" and 12.5 keeps its decimal. A kind
    // other than these two is shown under its own name, and an empty one as "-".
    char text[48];
    if (column.kind == "HEALTH_LEFT") {
        std::snprintf(text, sizeof text, "health > %g %%", column.threshold);
    } else if (column.kind == "COMPLETE_IN") {
        std::snprintf(text, sizeof text, "within %g s", column.threshold);
    } else {
        return column.kind.empty() ? "-" : column.kind;
    }
    return text;
}

// The failed runs as "run 2: exit 2", or "-".
std::string failures(const BalanceRow& row) {
    std::string out;
    for (const BalanceRun& run : row.results) {
        if (run.completed()) continue;
        // The separator goes before every entry but the first, so two failures read "run 0: exit
        // 2, run 3: signal 11".
        out += (out.empty() ? "" : ", ") + ("run " + std::to_string(run.index) + ": " + run.failure);
    }
    return out.empty() ? "-" : out;
}

std::string markdownRow(const BalanceRow& row) {
    // Missions are taken by position: the first two rates stand under "kill all" and "no booster",
    // and only the third has its goal spelled out. The 13 cells must keep the order of the header
    // in balanceMarkdown.
    const auto& m = row.missions;
    return "| " + row.level + " | " + std::to_string(row.completed) + "/" + std::to_string(row.runs) + " | " +
           percent(row.winRate) + " | " + number(row.medianFightTime, "%.1f") + " | " +
           number(row.medianHealthLeft, "%.0f") + " | " + percent(m[0].rate) + " | " + percent(m[1].rate) + " | " +
           percent(m[2].rate) + " | " + missionGoal(m[2]) + " | " + number(row.medianCoinsEarned, "%.0f") + " | " +
           percent(missShare(row.camera.safeAreaMisses, row.camera.frames), "%.2f %%") + " | " +
           percent(row.camera.beyondWalls, "%.1f %%") + " | " + failures(row) + " |\n";
}
}  // namespace

BalanceCamera cameraTotal(const BalanceSummary& summary) {
    // Built from the rows' totals, so it covers all levels together and weighs a level by its
    // frames, not equally with the others.
    BalanceCamera total;
    for (const BalanceRow& row : summary.rows) addCamera(total, row.camera);
    return total;
}

std::string cameraLine(const BalanceSummary& summary) {
    BalanceCamera total = cameraTotal(summary);
    // The miss shares are taken over all framed frames: 3 misses in 1200 frames read "0.25 %". The
    // middle figure is a share of the view, not of the frames.
    return "Camera: a living fighter outside the safe area in " +
           percent(missShare(total.safeAreaMisses, total.frames), "%.2f %%") + " of " + std::to_string(total.frames) +
           " framed frames; at most " + percent(total.beyondWalls, "%.1f %%") +
           " of the view beyond the walls (more than 5 % in " +
           percent(missShare(total.wallMisses, total.frames), "%.1f %%") + " of the frames).";
}

json balanceJson(const BalanceSummary& summary) {
    json rows = json::array();
    for (const BalanceRow& row : summary.rows) rows.push_back(rowJson(row));
    return {{"seed", summary.seed},
            {"runsPerLevel", summary.runsPerLevel},
            {"frames", summary.frames},
            {"camera", cameraJson(cameraTotal(summary))},
            {"levels", rows}};
}

std::string balanceMarkdown(const BalanceSummary& summary) {
    std::string out = "# Balance\n\nSeed " + std::to_string(summary.seed) + ", " +
                      std::to_string(summary.runsPerLevel) + " bot-played runs per level.\n\n";
    out += "| level | completed | win rate | median fight (s) | median health left, won (%) | kill all | no booster "
           "| third mission | third mission is | median coins | outside safe area (frames) | beyond walls (largest) "
           "| failed runs |\n";
    // One dash group for each header column; a new column needs a change here, in the header above
    // and in markdownRow.
    out += "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const BalanceRow& row : summary.rows) out += markdownRow(row);
    out += "\n" + cameraLine(summary) + "\n";
    return out;
}

std::filesystem::path markdownPath(const std::filesystem::path& jsonFile) {
    // Only the last extension is replaced: "out/table.json" gives "out/table.md", and a name
    // without an extension gains ".md".
    std::filesystem::path md = jsonFile;
    md.replace_extension(".md");
    return md;
}

bool balanceFilesApart(const std::filesystem::path& jsonFile, std::string& error) {
    std::filesystem::path md = markdownPath(jsonFile);
    std::error_code ec;
    // The comparison by spelling works even before either file exists, and it ignores detours such
    // as "./". The second check asks the file system, which also catches a link from one name to
    // the other; with the error code it answers false instead of throwing when a file is absent.
    bool same = md.lexically_normal() == jsonFile.lexically_normal() || std::filesystem::equivalent(md, jsonFile, ec);
    if (!same) return true;
    error = "--out '" + jsonFile.string() + "': the Markdown table would be written over the JSON table; give the " +
            "JSON table another extension, e.g. '.json'";
    return false;
}

namespace {
bool writeText(const std::filesystem::path& file, const std::string& text, std::string& error) {
    // Opening empties an existing file at once, so the old table is gone even if the write then
    // fails. A failed open leaves the stream in a failed state, so the one check after closing
    // covers opening, writing and flushing.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();  // flushes: a full disk shows here
    if (!out.fail()) return true;
    error = "cannot write the balance table to '" + file.string() + "'";
    return false;
}
}  // namespace

bool writeBalanceFiles(const std::filesystem::path& jsonFile, const BalanceSummary& summary, std::string& error) {
    // The JSON goes first, and the Markdown is not tried when it fails. If only the Markdown
    // fails, the new JSON file stays on disk.
    return writeText(jsonFile, balanceJson(summary).dump(2) + "\n", error) &&
           writeText(markdownPath(jsonFile), balanceMarkdown(summary), error);
}
