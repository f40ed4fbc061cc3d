#include "app/GameSession.h"

#include "app/RunReport.h"
#include "content/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/ScreenshotSchedule.h"
#include "frame/FirstRun.h"

GameSession::GameSession(const Options& options, bool virtualClock, std::unique_ptr<engine::RenderBackend> backend)
    : options_(options), backend_(std::move(backend)) {
    store_ = engine::openPlayerStore(options.dataDir);
    engine::PlayerPrefs::Install(store_.get());

    engine::EngineOptions engineOptions;
    engineOptions.virtualClock = virtualClock;
    engineOptions.realStep = options.dt;
    engineOptions.seed = options.seed;
    engine_ = std::make_unique<engine::Engine>(engineOptions);
    input_ = std::make_unique<engine::InputSystem>(*engine_);
    registerGame(*engine_);
    if (backend_) {
        engine::OutputSize size = backend_->outputSize();
        input_->setOutputSize(size.width, size.height);
        renderer_ = std::make_unique<engine::Renderer>(*engine_, *backend_);
        engine_->addDrawHook([this] { renderer_->drawFrame(); });
    }
    engine_->addInputHook([this] {
        InputSink sink;
        sink.axis = [this](const std::string& axis, float value) { input_->setAxisOverride(axis, value); };
        sink.key = [this](const std::string& key) { input_->pressKey(key); };
        sink.pointer = [this](const std::string& phase, float x, float y, int id) {
            engine::Vec2 at{x, y};
            engine::PointerId pointer = id == InputEvent::kMouse ? engine::kMousePointer : id;
            if (phase == "down") input_->pointerDown(pointer, at);
            if (phase == "move") input_->pointerMove(pointer, at);
            if (phase == "up") input_->pointerUp(pointer, at);
        };
        script_.apply(engine_->time().frameCount(), sink);
    });
    ok_ = loadInputScript() && openTrace() && startScene();
    scheduleScreenshots();
}

GameSession::~GameSession() {
    renderer_.reset();
    input_.reset();
    engine_.reset();
    engine::PlayerPrefs::Install(nullptr);
}

bool GameSession::loadInputScript() {
    if (options_.inputFile.empty()) return true;
    std::string error;
    if (script_.load(options_.inputFile, error)) return true;
    engine::Log::error(error);
    return false;
}

bool GameSession::openTrace() {
    if (options_.traceFile.empty()) return true;
    trace_.open(options_.traceFile);
    if (trace_) return true;
    engine::Log::error("Cannot write the trace file '" + options_.traceFile + "'.");
    return false;
}

void GameSession::scheduleScreenshots() {
    for (const std::string& text : options_.screenshots) {
        std::string error;
        auto request = engine::parseScreenshotRequest(text, error);
        if (!request) {
            engine::Log::error(error);
        } else if (!renderer_) {
            engine::Log::error("Screenshot '" + text + "' needs drawing; run with --renderer offscreen.");
        } else {
            renderer_->scheduleScreenshot(request->frame, request->path);
        }
    }
}

// The main menu has no controller yet, so the session prepares the stored settings the way
// a start through the menu would, whichever scene the run starts in.
bool GameSession::startScene() {
    PrepareStoredSettings(engine_->date().today());
    const engine::SceneInfo* first = engine_->scenes().find(0);
    std::string scene = options_.scene.empty() && first ? first->name : options_.scene;
    return engine_->loadSceneNow(scene);
}

void GameSession::frame() {
    engine_->frame();
    if (trace_) trace_ << traceLine(*engine_).dump() << "\n";
}

bool GameSession::finish(int frames) {
    if (renderer_) {
        for (const auto& missed : renderer_->pendingScreenshots()) {
            engine::Log::warning("Screenshot of frame " + std::to_string(missed.frame) + " was not taken: the run ended first.");
        }
    }
    if (options_.reportFile.empty()) return true;
    std::ofstream file(options_.reportFile);
    file << buildReport(*engine_, frames).dump(2);
    if (file) return true;
    engine::Log::error("Cannot write the report file '" + options_.reportFile + "'.");
    return false;
}
