/*
 * Drives a ReplayViewer either from a script counted in viewer frames or from a window's SDL
 * events. Both routes end in the same key() and press() calls, followed by one tick() for each
 * frame shown. The viewer has to open before its session is used, and a replay that does not open
 * gives code 2.
 */
#include "app/ReplayViewerRun.h"

#include <SDL.h>

#include "app/InputScript.h"
#include "app/ReplayViewer.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/ScreenshotSchedule.h"
#include "engine/render/Window.h"
#include "engine/render/WindowBackend.h"

namespace {
// The viewer's own copy of the options: its sessions take no input file and no screenshots.
Options sessionOptions(const Options& options) {
    // The replay file stays set, since each session the viewer builds reads it from these options.
    // The input file is cleared because its events are meant for the viewer's controls, not the
    // fight.
    Options copy = options;
    copy.inputFile.clear();
    copy.screenshots.clear();
    return copy;
}

// Checks the whole script before anything is played and logs the first event that does not fit,
// with its frame.
bool onlyViewerEvents(const InputScript& script, const std::string& source) {
    for (const InputEvent& e : script.events()) {
        if (e.kind == InputEvent::Kind::Key || e.kind == InputEvent::Kind::Pointer) continue;
        engine::Log::error(source + ": the event of frame " + std::to_string(e.frame) +
                           " is not a key or a pointer; with --replay the input drives only the viewer's controls");
        return false;
    }
    return true;
}
}  // namespace

void useRecordedScreen(Options& options) {
    std::string error;
    // A file that does not read says so when its session opens it.
    if (auto replay = loadReplay(options.replayFile, error, std::nullopt); replay && options.headless) {
        options.width = static_cast<int>(replay->header.width);
        options.height = static_cast<int>(replay->header.height);
    }
}

int runReplayViewerHeadless(const Options& options) {
    engine::OutputSize output{options.width, options.height};
    // Without a screenshot to take nobody would see the pictures, so the null backend is used.
    bool draws = !options.screenshots.empty() && options.renderer != "null";
    // Called again for each new session, as on a seek backwards. It holds `draws` and `output` by
    // reference, so both are declared before the viewer and outlive it.
    ReplayViewer viewer(sessionOptions(options), [&]() -> std::unique_ptr<engine::RenderBackend> {
        if (draws) return std::make_unique<engine::OffscreenBackend>(output);
        return std::make_unique<engine::NullBackend>(output);
    });
    InputScript script;
    std::string error;
    // The script and the screenshot requests are read before viewer.open(), which simulates the
    // whole fight, so a bad argument fails early.
    if (!script.load(options.inputFile, output, error)) {
        engine::Log::error(error);
        return 2;
    }
    if (!onlyViewerEvents(script, options.inputFile)) return 2;
    std::vector<engine::ScreenshotRequest> shots;
    for (const std::string& text : options.screenshots) {
        auto request = engine::parseScreenshotRequest(text, error);
        if (!request) {
            engine::Log::error(error);
            return 2;
        }
        shots.push_back(*request);
    }
    if (!viewer.open()) return 2;
    InputSink sink;
    sink.key = [&](const std::string& key) { viewer.key(engine::Keyboard::normalizeName(key)); };
    sink.pointer = [&](const std::string& phase, float x, float y, int) {
        // A control acts when the pointer goes down; moves and releases are ignored, so the
        // timeline cannot be dragged.
        if (phase == "down") viewer.press({x, y});
    };
    // Counts ticks of the viewer, not frames of the fight: ten ticks at 4x play 40 recorded
    // frames.
    for (int frame = 1; frame <= options.frames; ++frame) {
        // Input comes before the screenshot request because a seek backwards replaces the session
        // and its renderer, and a request made earlier would be lost with them. The tick comes
        // last, so its picture already shows what the input did.
        script.apply(static_cast<std::uint64_t>(frame), sink);
        for (const auto& shot : shots) {
            if (shot.frame == static_cast<std::uint64_t>(frame) && viewer.session().renderer()) {
                viewer.session().renderer()->requestScreenshot(shot.path);
            }
        }
        viewer.tick();
    }
    engine::Log::info("Replay viewer: frame " + std::to_string(viewer.frame()) + " of " + std::to_string(viewer.frames()) +
                      ", last seek " + std::to_string(viewer.lastSeekSeconds()) + " s");
    return viewer.session().finish(static_cast<int>(viewer.frame())) ? 0 : 2;
}

int runReplayViewerWindow(const Options& options) {
    std::string error;
    std::unique_ptr<engine::Window> window = engine::Window::create({}, error);
    if (!window) {
        std::fprintf(stderr, "splitfall: no display to open a window on (%s); replay headless instead: "
                             "splitfall --headless --replay FILE --report r.json\n", error.c_str());
        return 1;
    }
    // viewReplayIn() leaves the controller subsystem to its caller, so it is started and stopped
    // around the call here.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    int code = viewReplayIn(*window, options).code;
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    return code;
}

ViewerEnd viewReplayIn(engine::Window& window, const Options& options) {
    ViewerEnd end;
    ReplayViewer viewer(sessionOptions(options), [&] { return std::make_unique<engine::WindowBackend>(window); });
    if (!viewer.open()) {
        end.code = 2;
        return end;
    }
    bool quit = false;
    // Taken as closed unless the quit flag says otherwise: the loop ends by itself only when
    // pollEvents() returns false.
    end.windowClosed = true;
    while (window.pollEvents([&](const SDL_Event& e) {
        // Asked for at each event, because an earlier event of the same poll may have seeked and
        // replaced the session.
        engine::Vec2 out = viewer.session().input().outputSize();
        switch (e.type) {
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) quit = true;
                else viewer.key(engine::Keyboard::normalizeName(SDL_GetKeyName(e.key.keysym.sym)));
                break;
            // SDL sends button events only for controllers that have been opened.
            case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(e.cdevice.which); break;
            case SDL_CONTROLLERBUTTONDOWN:
                if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B) quit = true;
                else if (const char* b = SDL_GameControllerGetStringForButton(
                             static_cast<SDL_GameControllerButton>(e.cbutton.button))) {
                    // SDL's own button names follow the prefix, giving "gamepad a" or "gamepad
                    // dpup" as key() expects.
                    viewer.key(std::string("gamepad ") + b);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports touches as mouse events. Those are skipped because the finger
                // event below handles them; otherwise one tap on pause would toggle it twice.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    int w = 1, h = 1;
                    SDL_GetWindowSize(SDL_GetWindowFromID(e.button.windowID), &w, &h);
                    // Mouse positions are in window units and the controls in output pixels: in a
                    // 1280-wide window with a 2560-wide output, x 640 becomes 1280.
                    viewer.press({static_cast<float>(e.button.x) * out.x / static_cast<float>(w),
                                  static_cast<float>(e.button.y) * out.y / static_cast<float>(h)});
                }
                break;
            // Finger positions run from 0 to 1 across the window, so the output size alone scales
            // them.
            case SDL_FINGERDOWN: viewer.press({e.tfinger.x * out.x, e.tfinger.y * out.y}); break;
            case SDL_MOUSEWHEEL: viewer.zoomBy(e.wheel.preciseY > 0 ? 1.1f : 0.9f); break;
            default: break;
        }
    })) {
        if (quit) {
            end.windowClosed = false;
            break;
        }
        engine::OutputSize size = window.outputSize();
        // Passed on before every tick, so a resized window or a session just rebuilt by a seek has
        // the current size when the controls are laid out.
        viewer.session().input().setOutputSize(size.width, size.height);
        viewer.tick();
    }
    return end;
}
