#include "app/HeadlessRunner.h"

#include <string>

#include "app/GameSession.h"
#include "app/ReplayViewer.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "modes/GUIManager.h"

namespace {
std::unique_ptr<engine::RenderBackend> headlessBackend(const Options& options) {
    engine::OutputSize output{options.width, options.height};
    bool offscreen = options.renderer == "offscreen" || (options.renderer == "auto" && !options.screenshots.empty());
    if (offscreen) return std::make_unique<engine::OffscreenBackend>(output);
    return std::make_unique<engine::NullBackend>(output);
}

// With --until-outcome: the match controller has ended the fight.
bool fightOver(const Options& options) {
    const GUIManager* match = GUIManager::Instance.get();
    return options.untilOutcome && match && match->fightEnded;
}

// Every failed save has said why and that its writes wait for the next save; a run that
// ends before one succeeds loses them, which fails the run.
bool progressSaved(const engine::KeyValueStore& store) {
    if (!store.lastSaveFailed()) return true;
    engine::Log::error("Stored settings: the run ended before the changes could be saved to " + store.filePath().string() +
                       "; they are lost");
    return false;
}
// The end screen's watch button: the viewer plays the replay just written for the frames left,
// without drawing.
bool watchHeadless(const Options& options, const std::filesystem::path& file, int frames) {
    Options view = options;
    view.replayFile = file.string();
    view.inputFile.clear();
    view.screenshots.clear();
    view.reportFile.clear();
    view.traceFile.clear();
    ReplayViewer viewer(view, [&] { return std::make_unique<engine::NullBackend>(engine::OutputSize{options.width, options.height}); });
    if (!viewer.open()) return false;
    for (int i = 0; i < frames; ++i) viewer.tick();
    engine::Log::info("Replay viewer on " + file.filename().string() + ": frame " + std::to_string(viewer.frame()) +
                      " of " + std::to_string(viewer.frames()));
    return true;
}

// One headless session; `watch` names the replay its end screen asked for, with the frames left.
int playHeadless(const Options& options, std::filesystem::path& watch, int& framesLeft) {
    GameSession session(options, true, headlessBackend(options));
    if (!session.ok()) return 2;
    engine::Engine& engine = session.engine();
    // A replay runs the frames the recorded run ran.
    int last = session.replay() ? static_cast<int>(session.replay()->ending.frames) : options.frames;
    // The game's own quit (the menu's exit confirmation) ends the run early.
    int frames = 0;
    while (frames < last && !engine.quitRequested() && !fightOver(options) && session.watchAsked().empty()) {
        if (!session.frame()) return 2;
        ++frames;
    }
    bool written = session.finish(frames);
    if (!progressSaved(session.store()) || !written) return 2;
    engine::Log::info("Headless run of '" + engine.activeScene()->name + "': " + std::to_string(frames) +
                      " frames, " + std::to_string(engine.time().realtimeSinceStartup()) + " s real, " +
                      std::to_string(engine.time().time()) + " s game.");
    watch = session.watchAsked();
    framesLeft = last - frames;
    return 0;
}
}  // namespace

int runHeadless(const Options& options) {
    if (options.renderer == "null" && !options.screenshots.empty()) {
        engine::Log::error("--screenshot needs drawing, and --renderer null draws nothing; use offscreen or auto.");
        return 2;
    }
    std::filesystem::path watch;
    int framesLeft = 0;
    if (int code = playHeadless(options, watch, framesLeft); code != 0) return code;
    // The game's session is gone before the viewer's begin: each scene has the game's singletons to itself.
    if (!watch.empty() && !watchHeadless(options, watch, framesLeft)) return 2;
    return 0;
}
