#pragma once
// One run of the game, in a window or headless: the device store, the engine with the
// game registered, input, drawing, scripted input, screenshots and the trace.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/AppEvent.h"
#include "app/AutoplayBot.h"
#include "app/GamepadVibration.h"
#include "app/InputScript.h"
#include "app/KillReplay.h"
#include "app/Options.h"
#include "app/ReplayClock.h"
#include "app/ReplayFile.h"
#include "app/ReplayPlayback.h"
#include "app/ReplayRecorder.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DesktopBridge.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/OfflineLeaderboard.h"
#include "engine/platform/WebConnectivityCheck.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "frame/ReplayWatch.h"

class GameSession : public ReplayWatch {
public:
    // `headless`: on the virtual clock for options.frames frames. `backend` may be null (no
    // drawing). `device`: the bridge to the device around the game (the Android activity),
    // kept by the caller for longer than the session; without one the session's own desktop
    // bridge serves. Check ok() before running.
    GameSession(const Options& options, bool headless, std::unique_ptr<engine::RenderBackend> backend,
                engine::DeviceBridge* device = nullptr);
    ~GameSession() override;

    bool ok() const { return ok_; }
    engine::Engine& engine() { return *engine_; }
    engine::InputSystem& input() { return *input_; }
    engine::UiSystem& ui() { return *ui_; }
    engine::Renderer* renderer() { return renderer_.get(); }
    engine::KeyValueStore& store() { return *store_; }
    // The desktop bridge of this run: the engine's DeviceBridge service unless the session was
    // given a device's.
    engine::DesktopBridge& bridge() { return bridge_; }

    // Background: a running fight pauses as its pause button would, and every queued save is
    // written before this returns. Foreground: nothing resumes; the player does. Low memory:
    // drawing frees its rasterised texts and textures, which are made again when drawn.
    void appEvent(AppEvent event);

    // Runs one frame and writes its trace line; false once the trace cannot be written.
    bool frame();
    // The kill replay of this run's drawing; null without drawing.
    const KillReplay* killReplay() const { return killReplay_.get(); }
    // Off: frames run without drawing (a replay viewer seeking). On by default.
    void setDrawing(bool on) { drawing_ = on; }
    // With --replay: the fight being played again (its header, input and ending), else null.
    const Replay* replay() const { return replay_ ? &*replay_ : nullptr; }
    // The file name of the fight recorded last in this run, or of the replay being played.
    const std::string& replayName() const { return replayName_; }
    // Frames run since the recorded fight's scene loaded (with --replay: frames played).
    std::uint32_t replayFrame() const { return replayFrame_; }
    // The end screen's watch button: the recording is ended and written; the run opens the
    // viewer on it once the frame is over (see watchAsked).
    bool watchLastFight() override;
    // The replays list: the data folder's replays; a choice opens the viewer as the button does.
    std::vector<ReplayRow> replayRows() const override;
    bool watchReplay(const std::string& name) override;
    bool keepReplay(const std::string& name, bool kept) override;
    // The replay the player asked to watch, once asked; empty before.
    const std::filesystem::path& watchAsked() const { return watchAsked_; }
    // Ends the trace and writes the report if one was asked for; false when a screenshot,
    // the trace or the report could not be written (each says so in one error line).
    bool finish(int frames);

private:
    bool loadInputScript();
    void clickNamed(const std::string& name);
    bool inputLeavesTheBotsAxes(const std::string& source) const;
    bool openTrace();
    bool scheduleScreenshots();
    bool reportFolderExists() const;
    bool chooseLanguage();
    bool startScene();
    void connectLeaderboard();
    void storePlayOptions();
    bool levelFaulted() const;
    bool closeTrace();
    bool writeReport(int frames);
    // Replays (app/GameSessionReplay.cpp).
    bool openReplay();
    void installReplayStore();
    void useReplayClock();
    void beginRecording(engine::StoredValues store, bool sessionStart);
    void recordFrameInput();
    void noteEnding();
    void endRecording();
    void afterSceneStart();
    void replayBeforeFrame();
    void replayDuringInput();
    void finishForWatching();

    Options options_;  // a copy: a replay puts the recorded run's options in
    bool headless_;
    bool ok_ = false;
    std::unique_ptr<engine::KeyValueStore> store_;
    // Declared before the engine: the engine's frames read it until the engine is gone.
    engine::DesktopBridge bridge_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::InputSystem> input_;
    std::unique_ptr<engine::UiSystem> ui_;
    std::unique_ptr<GamepadVibration> vibration_;
    std::unique_ptr<engine::OfflineLeaderboard> leaderboard_;
    std::unique_ptr<engine::WebConnectivityCheck> connectivity_;
    std::unique_ptr<engine::RenderBackend> backend_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<KillReplay> killReplay_;
    InputScript script_;
    std::optional<AutoplayBot> bot_;  // with --autoplay
    std::ofstream trace_;
    bool traceFailed_ = false;
    bool drawing_ = true;
    std::optional<Replay> replay_;
    std::optional<ReplayPlayback> playback_;
    ReplayClock* replayClock_ = nullptr;      // owned by the engine
    TickedSteadyClock* windowClock_ = nullptr;  // owned by the engine; a recorded window's clock
    ReplayRecorder recorder_;
    ReplayEnding ending_;
    int firstEnemies_ = -1;
    std::string replayName_;
    std::uint32_t replayFrame_ = 0;
    const engine::SceneInfo* recordedScene_ = nullptr;
    std::filesystem::path watchAsked_;
    bool watchPending_ = false;
    std::filesystem::path watchChosen_;  // a replay chosen in the list, opened once the frame is over
    bool watchPressed_ = false;  // the watch button opened the viewer (in a replay: had opened it)
};
