#pragma once
// The run's way into the replay viewer and the replays kept in the data folder: the session
// sets it as an engine service. The end screen's watch button asks through it to see the fight
// just played; a list of the replays reads its rows, marks them kept and opens one. The run
// opens the viewer once the frame is over; leaving the viewer brings the player to the main menu.
#include <string>
#include <vector>

struct ReplayRow {
    enum class Outcome { None, Win, Lose };
    std::string name;        // the file name, which names the replay to the calls below
    std::string recordedAt;  // UTC, "YYYY-MM-DD HH:MM:SS"; empty when the file does not read
    std::string scene;
    Outcome outcome = Outcome::None;
    double seconds = 0.0;    // the recorded fight's length
    bool kept = false;       // in replays/kept/: never pruned
    bool readable = false;   // a file of this build's simulation that reads whole
};

class ReplayWatch {
public:
    virtual ~ReplayWatch() = default;
    // Ends the recording of the fight in play, its file written, and asks for the viewer on it;
    // false when there is no recording to watch (a run without a data folder, say).
    virtual bool watchLastFight() = 0;
    // The kept and the newest replays, newest first.
    virtual std::vector<ReplayRow> replayRows() const = 0;
    // Asks for the viewer on the replay `name`; false when there is no such replay.
    virtual bool watchReplay(const std::string& name) = 0;
    // Moves the replay into replays/kept/ or back; false when it cannot.
    virtual bool keepReplay(const std::string& name, bool kept) = 0;
};
