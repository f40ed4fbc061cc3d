/*
 * Reads a child's JSON report into a BalanceRun, checking types before it takes a value. Coins and
 * the missions are required, and without them the run fails with "no report"; the other figures
 * fall back to empty or zero.
 */
#include "app/BalanceRun.h"

using nlohmann::json;

namespace {
bool readMissions(const json& rows, BalanceRun& run) {
    // The report must list exactly as many missions as the run holds, since they are matched by
    // position.
    if (!rows.is_array() || rows.size() != run.missions.size()) return false;
    for (std::size_t i = 0; i < run.missions.size(); ++i) {
        const json& row = rows[i];
        // A missing key reads as null here and is refused, which must come before row["kind"]:
        // that operator needs the key to exist on a const object.
        if (!row.is_object() || !row.value("kind", json()).is_string()) return false;
        run.missions[i].kind = row["kind"].get<std::string>();
        const json threshold = row.value("threshold", json());
        run.missions[i].threshold = threshold.is_number() ? threshold.get<double>() : 0.0;
        run.missions[i].met = row.value("metNow", json()).is_boolean() && row["metNow"].get<bool>();
    }
    return true;
}

long long count(const json& camera, const char* key) {
    const json value = camera.value(key, json());
    return value.is_number_integer() ? value.get<long long>() : 0;
}

// A report without the figures (a scene with no arena) leaves zeros.
BalanceCamera readCamera(const json& report) {
    const json camera = report.value("camera", json());
    if (!camera.is_object()) return {};
    const json beyond = camera.value("beyondWalls", json());
    return {count(camera, "framedFrames"), count(camera, "safeAreaMisses"), count(camera, "wallMisses"),
            beyond.is_number() ? beyond.get<double>() : 0.0};
}
}  // namespace

bool readBalanceReport(const json& report, int startCoins, BalanceRun& run) {
    if (!report.is_object()) {
        run.failure = "no report";
        return false;
    }
    const json outcome = report.value("outcome", json());
    const json coins = report.value("coins", json());
    // A refusal may leave some missions already filled in, so a failed run's missions mean
    // nothing.
    if (!coins.is_number_integer() || !readMissions(report.value("missions", json()), run)) {
        run.failure = "no report";
        return false;
    }
    run.outcome = outcome.is_string() ? outcome.get<std::string>() : std::string();
    // The report holds the total, so 140 coins after a start with 100 count as 40 earned.
    run.coinsEarned = coins.get<int>() - startCoins;
    const json time = report.value("fightTime", json());
    // An undecided fight gets no time, since it was cut off rather than finished.
    if (time.is_number() && !run.outcome.empty()) run.fightTime = time.get<double>();
    const json health = report.value("playerHealthLeft", json());
    if (health.is_number_integer()) run.healthLeft = health.get<int>();
    run.camera = readCamera(report);
    return true;
}
