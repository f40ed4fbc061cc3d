#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "settings/PlayOptions.h"

struct Options {
    bool headless = false;
    bool listScenes = false;
    bool autoplay = false;  // the bot steers the first player's fighter
    bool verbose = false;   // every log line on standard error, info too
    int frames = 600;
    std::uint32_t seed = 1;
    double dt = 1.0 / 60.0;
    std::string scene;  // empty: build index 0
    std::string inputFile;
    std::string reportFile;
    std::string traceFile;
    std::vector<std::string> screenshots;  // FRAME:FILE
    std::string renderer = "auto";  // headless drawing: auto (offscreen when screenshots are asked for), null, offscreen
    std::string dataDir;  // empty: SPLITFALL_DATA_DIR, else the player's data folder
    std::string language;  // a language table's name; empty: the device's language
    std::optional<engine::LocalDate> date;  // a fixed local date for the run; empty: the device's
    std::string sdkSimulate;  // empty: no simulated SDK; "watch": videos are watched; "fail": never finished
    // The connectivity check's address, to be stored as the setting; empty optional: keep the stored one.
    std::optional<std::string> checkAddress;
    // Play options for the run, stored as if chosen in the options; empty: keep the stored ones.
    std::optional<PlayOptions::SlowMotion> slowMotion;
    std::optional<bool> reduceMotion;
    std::optional<bool> colourBlind;
    int width = 1280;  // headless output, pixels
    int height = 720;
    int rounds = 0;  // --rounds: the two-player matches' rounds to store (1 or 3); 0: keep the stored choice
    bool untilOutcome = false;  // a headless run ends once the match controller has ended the fight
    // A recorded fight to play again (replays/ in the data folder): its scene, seed, input and
    // starting values come from the file; headless it writes the report the recorded run would have.
    std::string replayFile;
    // --balance: every level of every mode played headless by the bot, tabulated.
    bool balance = false;
    int balanceRuns = 5;            // runs per level
    int balanceJobs = 0;            // runs at once; 0: one per core
    std::string balanceOut = "balance.json";
    std::vector<std::string> balanceLevels;  // only these scenes; empty: every level
};


// A calendar date written YYYY-MM-DD (year 1 to 9999, a day that exists in its month).
std::optional<engine::LocalDate> parseDate(std::string_view text);

// Parses argv; returns an exit code to stop with (0 after --help), or -1 to go on.
int parseOptions(int argc, char** argv, Options& options);
