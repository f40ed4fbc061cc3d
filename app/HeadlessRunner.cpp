#include "app/HeadlessRunner.h"

#include <string>

#include "content/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

int runHeadless(const Options& options) {
    engine::EngineOptions engineOptions;
    engineOptions.virtualClock = true;
    engineOptions.realStep = options.dt;
    engineOptions.seed = options.seed;
    engine::Engine engine(engineOptions);
    registerGame(engine);
    const engine::SceneInfo* first = engine.scenes().find(0);
    std::string scene = options.scene.empty() && first ? first->name : options.scene;
    if (!engine.loadSceneNow(scene)) return 2;
    engine.runFrames(options.frames);
    engine::Log::info("Headless run of '" + engine.activeScene()->name + "': " + std::to_string(options.frames) +
                      " frames, " + std::to_string(engine.time().realtimeSinceStartup()) + " s real, " +
                      std::to_string(engine.time().time()) + " s game.");
    return 0;
}
