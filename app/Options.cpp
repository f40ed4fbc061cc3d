#include "app/Options.h"

#include <CLI/CLI.hpp>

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
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    return -1;
}
