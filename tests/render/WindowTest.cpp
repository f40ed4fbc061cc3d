// The window's own handling of events, using SDL's dummy video driver so it runs with no
// display: F11, focus, quit, listeners, and drawing a frame through the window backend.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Window.h"
#include "engine/render/WindowBackend.h"
#include "tests/engine/TestEngine.h"

using namespace engine;

namespace {

// EXPECT is used because gtest's ASSERT macros need a function that returns void. A failed create
// therefore still returns null, and callers have to check the pointer before using it.
std::unique_ptr<Window> dummyWindow() {
    std::string error;
    auto window = Window::create({.title = "test", .width = 320, .height = 180, .videoDriver = "dummy"}, error);
    EXPECT_NE(window, nullptr) << error;
    return window;
}

// SDL copies the event when it is pushed, so the local may go out of scope. It then waits in the
// queue until pollEvents runs.
void pushWindowEvent(const Window& window, SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window.id();
    e.window.event = id;
    SDL_PushEvent(&e);
}

void pushKey(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
}

}  // namespace

TEST(Window, HandlesFullscreenFocusAndQuitAndPassesEventsOn) {
    testing_support::QuietLog quiet;
    auto window = dummyWindow();
    ASSERT_NE(window, nullptr);
    // Empties the queue of what creating the window left there, so the checks below start from a
    // settled state.
    window->pollEvents();
    EXPECT_TRUE(window->hasFocus());
    EXPECT_FALSE(window->isFullscreen());

    int keysSeen = 0;
    auto listener = [&](const SDL_Event& e) { keysSeen += e.type == SDL_KEYDOWN; };
    pushKey(SDLK_F11);
    pushKey(SDLK_F11, true);  // a held key's repeats do not toggle again
    pushKey(SDLK_a);
    pushWindowEvent(*window, SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(window->pollEvents(listener));
    // The F11 press, its repeat and the A key make three: the listener also gets keys that the
    // window acts on itself or ignores.
    EXPECT_EQ(keysSeen, 3);
    // One toggle has happened. Had the repeat counted too, the second toggle would have brought
    // the window back out of fullscreen.
    EXPECT_TRUE(window->isFullscreen());
    EXPECT_FALSE(window->hasFocus());

    pushKey(SDLK_F11);
    pushWindowEvent(*window, SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(window->pollEvents(listener));
    EXPECT_FALSE(window->isFullscreen());
    EXPECT_TRUE(window->hasFocus());

    bool listenerSawQuit = false;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The |= keeps the flag set if other events follow the quit in the same poll.
    EXPECT_FALSE(window->pollEvents([&](const SDL_Event& e) { listenerSawQuit |= e.type == SDL_QUIT; }));
    EXPECT_TRUE(listenerSawQuit);
    // No second quit event was pushed, so this false has to come from the window remembering the
    // first.
    EXPECT_FALSE(window->pollEvents());  // quitting sticks
}

TEST(Window, DrawsAndSavesAFrameThroughItsBackend) {
    testing_support::QuietLog quiet;
    auto window = dummyWindow();
    ASSERT_NE(window, nullptr);
    WindowBackend backend(*window);
    EXPECT_EQ(backend.outputSize(), (OutputSize{320, 180}));
    DrawList list;
    ShapeItem box;
    box.size = {2.0f, 2.0f};
    box.color = Color::rgba8(255, 0, 0);
    list.add(box);
    CameraView view;
    view.background = Color::rgba8(0, 0, 80);
    backend.render(list, view);
    auto path = std::filesystem::temp_directory_path() / ("splitfall-window-" + std::to_string(getpid()) + ".png");
    // Saved between render and present, because SDL treats the back buffer's contents as undefined
    // once it has been presented.
    ASSERT_TRUE(backend.savePng(path.string()));
    backend.present();

    SDL_Surface* image = IMG_Load(path.c_str());
    ASSERT_NE(image, nullptr);
    // The PNG may load in another pixel layout, so it is converted to 32 bits a pixel before being
    // read as Uint32.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
    // The pitch is a row's length in bytes, so dividing by 4 gives pixels. With a pitch of 1280,
    // (160, 90) is index 90 * 320 + 160 = 28960.
    auto at = [&](int x, int y) { return static_cast<const Uint32*>(argb->pixels)[y * (argb->pitch / 4) + x]; };
    // (160, 90) is the middle of the 320 by 180 frame, where the box lies; (10, 10) is near the
    // corner and shows the background.
    EXPECT_EQ(at(160, 90), SDL_MapRGBA(argb->format, 255, 0, 0, 255));
    EXPECT_EQ(at(10, 10), SDL_MapRGBA(argb->format, 0, 0, 80, 255));
    SDL_FreeSurface(argb);
    SDL_FreeSurface(image);
    std::filesystem::remove(path);
}

TEST(Window, FailsCleanlyWithoutADisplay) {
    testing_support::QuietLog quiet;
    std::string error;
    EXPECT_EQ(Window::create({.videoDriver = "no-such-driver"}, error), nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;

    // The default driver can be expected to fail only where the environment names no display or
    // driver. The unknown driver above fails either way, so it is checked before the skip.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER")) {
        GTEST_SKIP() << "a display is available here";
    }
    error.clear();
    EXPECT_EQ(Window::create({}, error), nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}
