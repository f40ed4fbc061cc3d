#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "engine/render/ScreenshotSchedule.h"

int parseOptions(int argc, char** argv, Options& options) {
    CLI::App app{"Splitfall: a ragdoll fighting game whose arena is split at y = 0."};
    app.add_flag("--headless", options.headless,
                 "Run without a window or sound on the virtual clock, then exit 0.");
    app.add_flag("--list-scenes", options.listScenes, "Print every registered scene with its build index and exit.");
    app.add_option("--frames", options.frames, "Frames to run in a headless run (default 600).")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--seed", options.seed, "Seed of the random numbers; the same seed and input repeat a run exactly.");
    app.add_option("--dt", options.dt, "Real seconds of one headless frame (default 1/60).")
        ->check(CLI::PositiveNumber);
    app.add_option("--scene", options.scene, "Scene to start in, by its registered name (default: build index 0).");
    app.add_option("--input", options.inputFile,
                   "JSON array of input events applied at the start of their frame, e.g. "
                   "[{\"frame\": 30, \"axis\": \"Horizontal\", \"value\": -1}].");
    app.add_option("--report", options.reportFile, "Write a JSON report of the run's end state to this file.");
    app.add_option("--trace", options.traceFile, "Write one JSON line per frame (times, fighters' main bodies).");
    app.add_option("--screenshot", options.screenshots, "FRAME:FILE, repeatable: save that frame as a PNG file.")
        ->check([](const std::string& value) {
            std::string error;
            return engine::parseScreenshotRequest(value, error) ? std::string() : error;
        });
    app.add_option("--renderer", options.renderer,
                   "Headless drawing: auto (offscreen when --screenshot is given, else none), null or offscreen.")
        ->check(CLI::IsMember({"auto", "null", "offscreen"}));
    app.add_option("--data-dir", options.dataDir,
                   "Folder of the saved progress and settings (default: $SPLITFALL_DATA_DIR, else the "
                   "player's data folder).");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    return -1;
}

