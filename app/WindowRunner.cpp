#include "app/WindowRunner.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/AppEvent.h"
#include "app/GameSession.h"
#include "app/ReplayViewerRun.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/render/Window.h"
#include "engine/render/WindowBackend.h"

namespace {
// One game at a time plays on a data folder: two would each save over the other's coins.
// A folder that cannot be locked is still played on, as the store still reads and saves it.
bool lockDataFolder(const Options& options, engine::DataFolderLock& lock) {
    const std::filesystem::path folder = engine::resolveDataFolder(options.dataDir);
    if (folder.empty()) return true;  // progress is kept in memory only
    std::string problem;
    switch (lock.acquire(folder, problem)) {
        case engine::DataFolderLock::Result::Held: return true;
        case engine::DataFolderLock::Result::HeldElsewhere:
            engine::Log::error("Another Splitfall is playing on the data folder " + folder.string() + " (" + problem +
                               "); close it first, or give this one its own --data-dir. Not starting.");
            return false;
        case engine::DataFolderLock::Result::Unavailable: break;
    }
    engine::Log::warning("Stored settings: the data folder " + folder.string() + " cannot be locked (" + problem +
                         "); a second game on it could save over this one's progress");
    return true;
}

// What a phone tells the app about its life, through SDL.
std::optional<AppEvent> appEventOf(const SDL_Event& e) {
    switch (e.type) {
        case SDL_APP_WILLENTERBACKGROUND: return AppEvent::Background;
        case SDL_APP_DIDENTERFOREGROUND: return AppEvent::Foreground;
        case SDL_APP_LOWMEMORY: return AppEvent::LowMemory;
        default: return std::nullopt;
    }
}

// Plays until the player closes the window or asks to watch a replay (`watch` names it then);
// false when the session could not start or its files could not be written.
bool playSession(const Options& options, engine::Window& window, engine::DeviceBridge* device,
                 std::filesystem::path& watch) {
    // With no --scene the game opens on its main menu, build index 0.
    GameSession session(options, false, std::make_unique<engine::WindowBackend>(window), device);
    if (!session.ok()) return false;
    auto* clock = dynamic_cast<engine::SteadyClock*>(&session.engine().clock());
    bool focused = true;
    while (!session.engine().quitRequested() &&
           window.pollEvents([&](const SDL_Event& e) {
               session.input().handleEvent(e);
               if (auto event = appEventOf(e)) session.appEvent(*event);
           })) {
        // The game stands still while the window has lost focus; on a desktop that is going
        // to the background, and getting the focus back is coming back.
        if (window.hasFocus() != focused) {
            focused = window.hasFocus();
            session.appEvent(focused ? AppEvent::Foreground : AppEvent::Background);
        }
        if (clock) clock->hold(!window.hasFocus());
        if (!window.hasFocus()) {
            SDL_Delay(50);
            continue;
        }
        engine::OutputSize size = window.outputSize();
        session.input().setOutputSize(size.width, size.height);
        session.frame();
        watch = session.watchAsked();
        if (!watch.empty()) break;
    }
    return session.finish(static_cast<int>(session.engine().time().frameCount()));
}

}  // namespace

int runWindow(const Options& options, engine::DeviceBridge* device) {
    engine::DataFolderLock lock;
    if (!lockDataFolder(options, lock)) return 2;
    std::string error;
    std::unique_ptr<engine::Window> window = engine::Window::create({}, error);
    if (!window) {
        std::fprintf(stderr,
                     "splitfall: no display to open a window on (%s); play headless instead: "
                     "splitfall --headless --scene Classic_1 --autoplay --frames 1200\n",
                     error.c_str());
        return 1;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The session (and with it the open gamepads) ends before the controller subsystem does.
    Options play = options;
    bool written = true;
    for (;;) {
        std::filesystem::path watch;
        written = playSession(play, *window, device, watch) && written;
        if (watch.empty()) break;
        Options view = play;
        view.replayFile = watch.string();
        if (viewReplayIn(*window, view).windowClosed) break;
        // Back from the viewer: the game goes on in its main menu; the scripted input and the
        // screenshots belonged to the first session.
        play.scene.clear();
        play.inputFile.clear();
        play.screenshots.clear();
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    return written ? 0 : 2;
}
