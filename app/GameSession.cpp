#include "app/GameSession.h"

#include <filesystem>

#include "app/RunReport.h"
#include "content/Game.h"
#include "content/LevelFault.h"
#include "content/LevelStart.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceBridgeHook.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/core/SystemError.h"
#include "engine/render/ScreenshotSchedule.h"
#include "engine/ui/ClickByName.h"
#include "frame/FirstRun.h"
#include "services/SimulatedSdk.h"
#include "frame/StoredKeys.h"
#include "modes/RoundSeries.h"
#include "services/PanelLeaderboard.h"
#include "settings/Languages.h"
#include "settings/PlayOptions.h"
#include "settings/StoredControls.h"

namespace {
// True when the folder `file` is to be written in exists; else says so, naming the option
// (`option` is the option with its value, e.g. "--report out/report.json").
bool folderExists(const std::string& option, const std::string& file) {
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code ec;
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) return true;
    engine::Log::error(option + ": the folder '" + folder.string() + "' does not exist");
    return false;
}

bool writeFailed(const char* what, const std::string& path) {
    engine::Log::error("Cannot write the " + std::string(what) + " file '" + path + "': " + engine::lastSystemError() + ".");
    return false;
}
}  // namespace

GameSession::GameSession(const Options& options, bool headless, std::unique_ptr<engine::RenderBackend> backend,
                         engine::DeviceBridge* device)
    : options_(options), headless_(headless), backend_(std::move(backend)) {
    bool replayOpened = openReplay();
    if (replay_) {
        installReplayStore();
        // A replay plays against no device: nothing it does reaches an SDK.
        device = nullptr;
    } else {
        store_ = engine::openPlayerStore(options_.dataDir);
    }
    engine::PlayerPrefs::Install(store_.get());
    // --rounds is stored as the two-player menu's choice would be.
    if (options.rounds != 0) RoundSeries::storeBestOf(options.rounds);
    storePlayOptions();

    engine::EngineOptions engineOptions;
    engineOptions.virtualClock = headless;
    engineOptions.realStep = options_.dt;
    engineOptions.seed = options_.seed;
    engine_ = std::make_unique<engine::Engine>(engineOptions);
    if (options_.date) engine_->setDateSource(std::make_unique<engine::FixedDateSource>(*options_.date));
    useReplayClock();
    // Headless runs never open an audio device; they record what would have played.
    engine::AudioSystem& audio = engine::AudioSystem::of(*engine_);
    if (headless) {
        audio.setRecording(true);
    } else {
        audio.openDevice();
    }
    input_ = std::make_unique<engine::InputSystem>(*engine_);
    StoredControls::apply(*input_);
    ui_ = std::make_unique<engine::UiSystem>(*engine_);
    vibration_ = std::make_unique<GamepadVibration>(input_->gamepads());
    engine_->setService<engine::DeviceVibration>(vibration_.get());
    engine::connectDeviceBridge(*engine_, device ? *device : bridge_);
    if (!device && !options_.sdkSimulate.empty()) {
        SimulatedSdk::attach(*engine_, bridge_,
                             options_.sdkSimulate == "fail" ? SimulatedSdk::Videos::NotFinished : SimulatedSdk::Videos::Watched);
    }
    connectLeaderboard();
    registerGame(*engine_);
    // Where fights are recorded; a fight played again shows the button it had.
    if (replay_ || !engine::resolveDataFolder(options_.dataDir).empty()) engine_->setService<ReplayWatch>(this);
    if (backend_) {
        engine::OutputSize size = backend_->outputSize();
        input_->setOutputSize(size.width, size.height);
        // Texts shrink to what the fonts they are drawn with measure.
        ui_->setTextMeasure(std::make_unique<engine::FontTextMeasure>());
        renderer_ = std::make_unique<engine::Renderer>(*engine_, *backend_);
        engine_->addDrawHook([this] {
            if (drawing_) renderer_->drawFrame();
        });
        engine_->setService<engine::Renderer>(renderer_.get());
        killReplay_ = std::make_unique<KillReplay>(*engine_, *renderer_);
    }
    engine_->addInputHook([this] {
        InputSink sink;
        sink.axis = [this](const std::string& axis, float value) { input_->setAxisOverride(axis, value); };
        sink.key = [this](const std::string& key) { input_->pressKey(key); };
        sink.pointer = [this](const std::string& phase, float x, float y, int id) {
            engine::Vec2 at{x, y};
            engine::PointerId pointer = id == InputEvent::kMouse ? engine::kMousePointer : id;
            std::uint64_t frame = engine_->time().frameCount();
            if (phase == "down") input_->pointerDown(pointer, at), recorder_.latePointer(frame, engine::PointerPhase::Down, pointer, at);
            if (phase == "move") input_->pointerMove(pointer, at), recorder_.latePointer(frame, engine::PointerPhase::Move, pointer, at);
            if (phase == "up") input_->pointerUp(pointer, at), recorder_.latePointer(frame, engine::PointerPhase::Up, pointer, at);
        };
        sink.click = [this](const std::string& name) {
            recorder_.lateClick(engine_->time().frameCount(), name);
            clickNamed(name);
        };
        sink.app = [this](const std::string& name) {
            if (auto event = appEventNamed(name)) appEvent(*event);
        };
        if (replay_) {
            replayDuringInput();
        } else {
            script_.apply(engine_->time().frameCount(), sink);
        }
        if (bot_) bot_->steer(*engine_, *input_);
        recordFrameInput();
    });
    if (options_.autoplay) bot_.emplace();
    ok_ = replayOpened && loadInputScript() && scheduleScreenshots() && reportFolderExists() && openTrace() && chooseLanguage() &&
          startScene();
}

GameSession::~GameSession() {
    engine_->setService<ReplayWatch>(nullptr);
    engine_->setService<engine::Renderer>(nullptr);
    killReplay_.reset();
    renderer_.reset();
    ui_.reset();
    engine_->setService<engine::DeviceVibration>(nullptr);
    vibration_.reset();
    engine_->setService<engine::DeviceBridge>(nullptr);
    engine_->setService<engine::LeaderboardService>(nullptr);
    engine_->setService<engine::ConnectivityCheck>(nullptr);
    leaderboard_.reset();
    connectivity_.reset();
    input_.reset();
    engine_.reset();
    engine::PlayerPrefs::Install(nullptr);
}

// The play options the command line gives are stored before any scene reads them.
void GameSession::storePlayOptions() {
    if (options_.slowMotion) PlayOptions::setSlowMotion(*options_.slowMotion);
    if (options_.reduceMotion) PlayOptions::setReduceMotion(*options_.reduceMotion);
    if (options_.colourBlind) PlayOptions::setColourBlindPalette(*options_.colourBlind);
}

// The desktop's leaderboard is the offline one, whose screen is the menu's leaderboard panel;
// its connectivity check asks the stored address (which --check-address replaces).
void GameSession::connectLeaderboard() {
    if (options_.checkAddress) {
        engine::PlayerPrefs::SetString(StoredKeys::CHECK_ADDRESS, *options_.checkAddress);
        engine::PlayerPrefs::Save();
    }
    leaderboard_ = std::make_unique<engine::OfflineLeaderboard>();
    leaderboard_->openScreen = [] {
        if (PanelLeaderboard* screen = PanelLeaderboard::Instance.get()) {
            screen->open();
        } else {
            engine::Log::info("The leaderboard opens from the main menu.");
        }
    };
    engine_->setService<engine::LeaderboardService>(leaderboard_.get());
    connectivity_ = std::make_unique<engine::WebConnectivityCheck>(
        engine::PlayerPrefs::GetString(StoredKeys::CHECK_ADDRESS));
    engine_->setService<engine::ConnectivityCheck>(connectivity_.get());
}

// A scripted click that finds nothing to click is a warning in the log (and the report).
void GameSession::clickNamed(const std::string& name) {
    engine::ClickResult result = engine::clickByName(*engine_, name);
    if (result == engine::ClickResult::Clicked) return;
    engine::Log::warning("Click on '" + name + "' in frame " + std::to_string(engine_->time().frameCount()) +
                         " did nothing: " + engine::clickResultName(result));
}

void GameSession::appEvent(AppEvent event) {
    recorder_.appEvent(engine_->time().frameCount(), event, engine_->readingInput());
    switch (event) {
        case AppEvent::Background: {
            // The pause button can be pressed only while a fight runs: elsewhere nothing pauses.
            bool paused = engine::clickByName(*engine_, "btnPause") == engine::ClickResult::Clicked;
            bool saved = store_->flush();
            engine::Log::info(std::string("In the background: ") + (paused ? "the fight is paused, " : "") +
                              (saved ? "every save is written" : "the saves could not be written"));
            break;
        }
        case AppEvent::Foreground: engine::Log::info("Back in the foreground"); break;
        case AppEvent::LowMemory:
            if (backend_) backend_->dropCaches();
            engine::Log::info("Short of memory: the drawn texts and textures are freed");
            break;
    }
}

bool GameSession::loadInputScript() {
    if (options_.inputFile.empty()) return true;
    std::string error;
    engine::OutputSize screen = backend_ ? backend_->outputSize() : engine::OutputSize{};
    if (!script_.load(options_.inputFile, screen, error)) {
        engine::Log::error(error);
        return false;
    }
    return !options_.autoplay || inputLeavesTheBotsAxes(options_.inputFile);
}

// With --autoplay the bot holds the first player's axes; a script that also sets them is
// refused rather than letting one of the two win silently.
bool GameSession::inputLeavesTheBotsAxes(const std::string& source) const {
    for (const InputEvent& e : script_.events()) {
        if (e.kind != InputEvent::Kind::Axis || (e.name != "Horizontal" && e.name != "Vertical")) continue;
        engine::Log::error(source + ": the event of frame " + std::to_string(e.frame) + " sets \"" + e.name +
                           "\", which --autoplay steers; drop the event or the option");
        return false;
    }
    return true;
}

bool GameSession::reportFolderExists() const {
    return options_.reportFile.empty() || folderExists("--report " + options_.reportFile, options_.reportFile);
}

bool GameSession::openTrace() {
    if (options_.traceFile.empty()) return true;
    errno = 0;
    trace_.open(options_.traceFile);
    return trace_ ? true : writeFailed("trace", options_.traceFile);
}

bool GameSession::scheduleScreenshots() {
    for (const std::string& text : options_.screenshots) {
        std::string error;
        auto request = engine::parseScreenshotRequest(text, error);
        if (!request) {
            engine::Log::error(error);
            return false;
        }
        if (!renderer_) {
            engine::Log::error("Screenshot '" + text + "' needs drawing; run with --renderer offscreen.");
            return false;
        }
        if (headless_ && request->frame > static_cast<std::uint64_t>(options_.frames)) {
            engine::Log::error("--screenshot " + text + ": frame " + std::to_string(request->frame) +
                               " is past the last frame (" + std::to_string(options_.frames) + ")");
            return false;
        }
        if (!folderExists("--screenshot " + text, request->path)) return false;
        renderer_->scheduleScreenshot(request->frame, request->path);
    }
    return true;
}

// The language of --language, else the device's, chosen before any scene as the start of the
// game does, so every scene's texts come from the table.
bool GameSession::chooseLanguage() {
    if (options_.language.empty()) {
        Languages::Init();
        return true;
    }
    if (Languages::choose(options_.language)) return true;
    engine::Log::error("--language " + options_.language + ": there is no language table of that name");
    return false;
}

// The main menu's controller prepares the stored settings itself; a run started in any other
// scene gets them prepared the way a start through the menu would.
bool GameSession::startScene() {
    const engine::SceneInfo* first = engine_->scenes().find(0);
    std::string scene = options_.scene.empty() && first ? first->name : options_.scene;
    engine::StoredValues startingValues = store_->entries();
    if (!first || scene != first->name) PrepareStoredSettings(engine_->date().today());
    // A level started by name plays as one started from its level list.
    if (auto level = levelOfScene(scene)) prepareLevelStart(level->modeKey, level->level);
    if (!engine_->loadSceneNow(scene) || levelFaulted()) return false;
    afterSceneStart();
    beginRecording(std::move(startingValues), true);
    return true;
}

// A level or mode list that could not be read has said why; the headless run stops there
// rather than going on in the menu the game falls back to.
bool GameSession::levelFaulted() const {
    bool faulted = LevelFault::take().has_value();
    return headless_ && faulted;
}

bool GameSession::frame() {
    const engine::SceneInfo* scene = engine_->activeScene();
    replayBeforeFrame();
    engine_->frame();
    noteEnding();
    finishForWatching();
    // A scene load stalls the frame anyway: the saves of the scene left reach the file then.
    if (engine_->activeScene() != scene) {
        store_->flush();
        endRecording();
        beginRecording(store_->entries(), false);
    }
    if (levelFaulted()) return false;
    if (!trace_.is_open() || traceFailed_) return !traceFailed_;
    errno = 0;
    trace_ << traceLine(*engine_).dump() << "\n";
    if (trace_) return true;
    traceFailed_ = true;
    return writeFailed("trace", options_.traceFile);
}

bool GameSession::finish(int frames) {
    // Quitting waits for the saves still queued, so that the run's end knows what the file holds.
    store_->flush();
    endRecording();
    bool ok = true;
    if (renderer_) {
        for (const auto& missed : renderer_->pendingScreenshots()) {
            engine::Log::warning("Screenshot of frame " + std::to_string(missed.frame) + " was not taken: the run ended first.");
        }
        // Each failed screenshot has said why when it was taken.
        ok = renderer_->screenshotsFailed() == 0;
    }
    ok = closeTrace() && ok;
    return writeReport(frames) && ok;
}

bool GameSession::closeTrace() {
    if (!trace_.is_open() || traceFailed_) return !traceFailed_;
    // A full disk shows only when the last buffered lines reach it.
    errno = 0;
    trace_.close();
    if (trace_) return true;
    traceFailed_ = true;
    return writeFailed("trace", options_.traceFile);
}

bool GameSession::writeReport(int frames) {
    if (options_.reportFile.empty()) return true;
    errno = 0;
    std::ofstream file(options_.reportFile);
    nlohmann::json report = buildReport(*engine_, frames);
    report["replay"] = replayName_.empty() ? nlohmann::json(nullptr) : nlohmann::json(replayName_);
    report["replayWatched"] = watchPressed_;
    file << report.dump(2);
    file.close();
    return file ? true : writeFailed("report", options_.reportFile);
}
