/*
 * Builds one row for each replay file in a folder, in the order the folder's listing gives them. A
 * file that does not load still gets a row, with its name and kept mark set and the other fields
 * at their defaults.
 */
#include "app/ReplayShelf.h"

#include "app/ReplayFile.h"
#include "app/ReplayFolder.h"
#include "app/SimulationHash.h"

namespace replays {
namespace {

// Maps by name, so the two enums need not share their numeric values.
ReplayRow::Outcome outcomeOf(ReplayEnding::Outcome outcome) {
    switch (outcome) {
        case ReplayEnding::Outcome::Win: return ReplayRow::Outcome::Win;
        case ReplayEnding::Outcome::Lose: return ReplayRow::Outcome::Lose;
        case ReplayEnding::Outcome::None: break;
    }
    return ReplayRow::Outcome::None;
}

}  // namespace

std::vector<ReplayRow> rows(const std::filesystem::path& folder) {
    std::vector<ReplayRow> out;
    for (const Entry& e : list(folder)) {
        ReplayRow row;
        row.name = e.name;
        row.kept = e.kept;
        std::string error;
        if (auto replay = loadReplay(e.path.string(), error, kSimulationHash)) {
            const ReplayHeader& h = replay->header;
            row.readable = true;
            row.recordedAt = h.recordedAt;
            row.scene = h.scene;
            row.outcome = outcomeOf(replay->ending.outcome);
            // A window's fight steps at its display's rate, 60 a second near enough.
            row.seconds = static_cast<double>(replay->ending.frames) * (h.dt > 0.0 ? h.dt : 1.0 / 60.0);
        }
        out.push_back(std::move(row));
    }
    return out;
}

}  // namespace replays
