/*
 * Parses the command line and hands the run to one runner, whose return value becomes the exit
 * code; the first matching test wins, so listing scenes beats balance, and both beat a replay or
 * headless run.
 */
#include <cstdio>

#include "app/BalanceRunner.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/ReplayViewerRun.h"
#include "app/WindowRunner.h"
#include "content/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
int listScenes() {
    engine::Engine engine;
    registerGame(engine);
    for (const auto& scene : engine.scenes().all()) std::printf("%d\t%s\n", scene.buildIndex, scene.name.c_str());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    // A code of 0 or more ends the program with it; a negative one means go on.
    if (int code = parseOptions(argc, argv, options); code >= 0) return code;
    if (options.verbose) engine::Log::setEchoLevel(engine::LogLevel::Info);
    if (options.listScenes) return listScenes();
    if (options.balance) return runBalance(options);
    // The viewer fits the recorded pointers to its screen; a replay for its report plays on the recorded one.
    if (!options.replayFile.empty() && !options.inputFile.empty() && options.headless) return runReplayViewerHeadless(options);
    // Comes before the headless test because both kinds of replay run below get these options.
    if (!options.replayFile.empty()) useRecordedScreen(options);
    if (options.headless) return runHeadless(options);
    if (!options.replayFile.empty()) return runReplayViewerWindow(options);
    return runWindow(options);
}
