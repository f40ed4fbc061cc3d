#include "app/HeadlessRunner.h"

#include <fstream>
#include <string>

#include "app/InputScript.h"
#include "app/RunReport.h"
#include "content/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlayerPrefs.h"

namespace {
bool writeText(const std::string& path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    return static_cast<bool>(file);
}
}  // namespace

int runHeadless(const Options& options) {
    InputScript script;
    if (!options.inputFile.empty()) {
        std::string error;
        if (!script.load(options.inputFile, error)) {
            engine::Log::error(error);
            return 2;
        }
    }
    std::ofstream trace;
    if (!options.traceFile.empty()) {
        trace.open(options.traceFile);
        if (!trace) {
            engine::Log::error("Cannot write the trace file '" + options.traceFile + "'.");
            return 2;
        }
    }

    std::unique_ptr<engine::KeyValueStore> store = engine::openPlayerStore(options.dataDir);
    engine::PlayerPrefs::Install(store.get());
    struct Uninstall {
        ~Uninstall() { engine::PlayerPrefs::Install(nullptr); }
    } uninstall;

    engine::EngineOptions engineOptions;
    engineOptions.virtualClock = true;
    engineOptions.realStep = options.dt;
    engineOptions.seed = options.seed;
    engine::Engine engine(engineOptions);
    registerGame(engine);
    InputSink sink;
    engine.addInputHook([&] { script.apply(engine.time().frameCount(), sink); });

    const engine::SceneInfo* first = engine.scenes().find(0);
    std::string scene = options.scene.empty() && first ? first->name : options.scene;
    if (!engine.loadSceneNow(scene)) return 2;
    for (int i = 0; i < options.frames; ++i) {
        engine.frame();
        if (trace) trace << traceLine(engine).dump() << "\n";
    }
    if (!options.reportFile.empty() && !writeText(options.reportFile, buildReport(engine, options.frames).dump(2))) {
        engine::Log::error("Cannot write the report file '" + options.reportFile + "'.");
        return 2;
    }
    engine::Log::info("Headless run of '" + engine.activeScene()->name + "': " + std::to_string(options.frames) +
                      " frames, " + std::to_string(engine.time().realtimeSinceStartup()) + " s real, " +
                      std::to_string(engine.time().time()) + " s game.");
    return 0;
}
