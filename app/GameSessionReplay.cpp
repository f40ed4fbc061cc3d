// The session's side of replays: recording each fight it plays, and playing a recorded one
// again from its file on an in-memory copy of the starting values.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <utility>

#include "app/GameSession.h"
#include "app/ReplayFolder.h"
#include "app/ReplayShelf.h"
#include "app/SimulationHash.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "frame/BadLogic.h"
#include "modes/EndlessModeManager.h"
#include "modes/EnemiesManager.h"
#include "modes/GUIScreenSpace.h"
#include "settings/CurrentLanguage.h"

namespace {
std::string utcNow() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

std::string dateText(engine::LocalDate date) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// The menu is no fight; the options and widget screens are none either.
bool recordsFights(const engine::SceneInfo& scene) {
    return scene.buildIndex != 0 && scene.name != "Options" && scene.name != "UiGallery";
}
}  // namespace

// With --replay: reads the file (refusing another build's) and puts the recorded run's
// options in place of this run's.
bool GameSession::openReplay() {
    if (options_.replayFile.empty()) return true;
    std::string error;
    replay_ = loadReplay(options_.replayFile, error, kSimulationHash);
    if (!replay_) {
        engine::Log::error(error);
        return false;
    }
    const ReplayHeader& h = replay_->header;
    options_.scene = h.scene;
    options_.seed = h.seed;
    if (h.dt > 0.0) options_.dt = h.dt;
    options_.autoplay = h.autoplay;
    options_.sdkSimulate = h.sdkSimulate;
    options_.language = h.language;
    options_.date = parseDate(h.date);
    options_.checkAddress.reset();
    options_.inputFile.clear();
    replayName_ = h.name;
    playback_.emplace(replay_->events);
    return true;
}

// The recorded starting values in a store of memory only: the replay changes no saved file.
void GameSession::installReplayStore() {
    store_ = std::make_unique<engine::KeyValueStore>();
    for (const auto& [key, value] : replay_->header.store) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) store_->setInt(key, *i);
        if (const auto* f = std::get_if<float>(&value)) store_->setFloat(key, *f);
        if (const auto* t = std::get_if<std::string>(&value)) store_->setString(key, *t);
    }
    store_->save();
}

// A window reads its clock in whole ticks so its frames can be recorded; a replay of a
// window's fight plays on the recorded ticks.
void GameSession::useReplayClock() {
    if (replay_ && replay_->header.dt == 0.0) {
        auto clock = std::make_unique<ReplayClock>();
        replayClock_ = clock.get();
        engine_->setClock(std::move(clock));
    } else if (replay_ && !headless_) {
        engine_->setClock(std::make_unique<engine::VirtualClock>(replay_->header.dt));
    } else if (!replay_ && !headless_) {
        auto clock = std::make_unique<TickedSteadyClock>();
        windowClock_ = clock.get();
        engine_->setClock(std::move(clock));
    }
}

// The first scene of a replay: the recorded steering speed and random source, as the
// recorded fight had them once its scene had loaded.
void GameSession::afterSceneStart() {
    if (!replay_) return;
    const ReplayHeader& h = replay_->header;
    BadLogic::speedVelocity = h.gameSpeed;
    if (!h.randomState.empty() && !engine_->random().setState(h.randomState)) {
        engine::Log::warning(options_.replayFile + ": the random state does not read; the fight may play otherwise");
    }
}

void GameSession::beginRecording(engine::StoredValues store, bool sessionStart) {
    const engine::SceneInfo* scene = engine_->activeScene();
    if (replay_ || !scene || !recordsFights(*scene)) return;
    std::filesystem::path data = engine::resolveDataFolder(options_.dataDir);
    if (data.empty()) return;
    std::filesystem::path folder = replays::folderIn(data);
    ReplayHeader h;
    h.simulationHash = kSimulationHash;
    h.name = replays::nextName(folder, scene->name);
    h.scene = scene->name;
    h.seed = engine_->random().seed();
    h.date = dateText(engine_->date().today());
    h.recordedAt = utcNow();
    h.dt = headless_ ? options_.dt : 0.0;
    engine::Vec2 size = input_->outputSize();
    h.width = static_cast<std::uint32_t>(size.x);
    h.height = static_cast<std::uint32_t>(size.y);
    h.autoplay = options_.autoplay;
    h.sdkSimulate = options_.sdkSimulate;
    h.language = CurrentLanguage::language();
    h.gameSpeed = BadLogic::speedVelocity;
    // A fight reached through the menu finds the random source moved on.
    if (!sessionStart) h.randomState = engine_->random().state();
    h.store = std::move(store);
    replayName_ = h.name;
    recordedScene_ = scene;
    ending_ = {};
    firstEnemies_ = -1;
    recorder_.begin(std::move(h), folder, engine_->time().frameCount());
}

void GameSession::recordFrameInput() {
    if (!recorder_.recording()) return;
    std::optional<std::int64_t> ticks;
    // The reading this frame began with, in whole ticks.
    if (windowClock_) ticks = std::llround(engine_->time().realtimeSinceStartup() / kReplayTickSeconds);
    recorder_.captureFrame(engine_->time().frameCount(), *input_, bot_.has_value(), ticks);
}

// How the recorded fight stands after each of its frames: the outcome, the fight timer, the kills.
void GameSession::noteEnding() {
    if (replay_) ++replayFrame_;
    if (!recorder_.recording() || engine_->activeScene() != recordedScene_) return;
    ending_.outcome = BadLogic::win ? ReplayEnding::Outcome::Win
                      : BadLogic::lose ? ReplayEnding::Outcome::Lose
                                       : ReplayEnding::Outcome::None;
    if (const GUIScreenSpace* screen = GUIScreenSpace::Instance.get(); screen && !screen->endLessMode) {
        ending_.fightTime = screen->timer;
    }
    if (const EndlessModeManager* endless = EndlessModeManager::Instance_.get()) {
        ending_.kills = static_cast<std::uint32_t>(std::max(endless->count, 0));
    } else if (const EnemiesManager* roster = EnemiesManager::Instance.get()) {
        if (firstEnemies_ < 0) firstEnemies_ = roster->numTotalEnemy;
        ending_.kills = static_cast<std::uint32_t>(std::max(firstEnemies_ - roster->numTotalEnemy, 0));
    }
}

void GameSession::endRecording() {
    if (recorder_.recording()) recorder_.finish(ending_);
}

// A fight played again offers the button as it was, but records nothing to watch.
bool GameSession::watchLastFight() {
    // Played again, the press shows in the report as it did in the recorded run's.
    if (replay_) watchPressed_ = true;
    if (replay_ || !recorder_.recording() || replayName_.empty()) return false;
    watchPending_ = true;
    return true;
}

std::vector<ReplayRow> GameSession::replayRows() const {
    std::filesystem::path data = engine::resolveDataFolder(options_.dataDir);
    if (replay_ || data.empty()) return {};
    return replays::rows(replays::folderIn(data));
}

bool GameSession::watchReplay(const std::string& name) {
    std::filesystem::path data = engine::resolveDataFolder(options_.dataDir);
    if (replay_ || data.empty()) return false;
    for (const replays::Entry& e : replays::list(replays::folderIn(data))) {
        if (e.name != name) continue;
        watchChosen_ = e.path;
        return true;
    }
    return false;
}

bool GameSession::keepReplay(const std::string& name, bool kept) {
    std::filesystem::path data = engine::resolveDataFolder(options_.dataDir);
    if (replay_ || data.empty()) return false;
    return replays::setKept(replays::folderIn(data), name, kept);
}

// At the end of the frame of the press, so the press is the recording's last input.
void GameSession::finishForWatching() {
    if (!watchChosen_.empty()) {
        store_->flush();
        endRecording();
        watchPressed_ = true;
        watchAsked_ = std::exchange(watchChosen_, {});
        engine::Log::info("Watching the replay " + watchAsked_.filename().string());
        return;
    }
    if (!watchPending_) return;
    watchPending_ = false;
    store_->flush();
    // Written and closed here, so the viewer reads the whole fight.
    if (!recorder_.finish(ending_)) return;
    watchPressed_ = true;
    watchAsked_ = replays::folderIn(engine::resolveDataFolder(options_.dataDir)) / replayName_;
    engine::Log::info("Watching the replay " + replayName_);
}

void GameSession::replayBeforeFrame() {
    if (!playback_) return;
    engine::Vec2 out = input_->outputSize();
    const ReplayHeader& h = replay_->header;
    playback_->setPointerScale({out.x / static_cast<float>(h.width), out.y / static_cast<float>(h.height)});
    playback_->beforeFrame(replayFrame_ + 1, *input_, replayClock_, [this](AppEvent event) { appEvent(event); });
}

void GameSession::replayDuringInput() {
    playback_->duringInput(*input_, [this](const std::string& name) { clickNamed(name); },
                           [this](AppEvent event) { appEvent(event); });
}
