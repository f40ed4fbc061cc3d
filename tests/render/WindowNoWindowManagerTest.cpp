// F11 on an X display with no window manager (a bare Xvfb, as kiosks and CI have): nothing
// answers SDL's fullscreen request, so the window covers the screen itself, and the size the
// game draws to is the size the X server gives the window, going in and coming back out.
// Skipped where Xvfb or X11 support is missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define SPLITFALL_LEAK_CHECK 1
#else
#define SPLITFALL_LEAK_CHECK 0
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Window.h"
#include "tests/engine/TestEngine.h"

// Last: Xlib's macros (None, Window...) would clash with the headers above.
#include <SDL.h>
#include <SDL_syswm.h>

using GameWindow = engine::Window;

namespace {

constexpr int kScreenW = 1000;
constexpr int kScreenH = 600;

bool onPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// An Xvfb of its own on the first free display, which it reports through a pipe; stopped
// at the end.
class Xvfb {
public:
    Xvfb() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            std::string screen = std::to_string(kScreenW) + "x" + std::to_string(kScreenH) + "x24";
            if (!freopen("/dev/null", "w", stderr)) _exit(127);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~Xvfb() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::optional<std::string>& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::optional<std::string> display_;
};

// Allocations made while it lives are not reported as leaks (sanitizer builds).
struct LeakCheckPause {
#if SPLITFALL_LEAK_CHECK
    LeakCheckPause() { __lsan_disable(); }
    ~LeakCheckPause() { __lsan_enable(); }
#endif
};

struct Size {
    int w = 0;
    int h = 0;
    bool operator==(const Size&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Size& s) { return out << s.w << "x" << s.h; }

#if defined(SPLITFALL_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
// The window's size as the X server has it, not as SDL remembers it.
Size serverSize(const GameWindow& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window.sdlWindow(), &info)) return {};
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return {};
    return {attributes.width, attributes.height};
}
#endif

Size drawnSize(const GameWindow& window) {
    engine::OutputSize out = window.outputSize();
    return {out.width, out.height};
}

}  // namespace

TEST(WindowWithoutWindowManager, FullscreenDrawsToTheSizeTheWindowHas) {
#if !defined(SPLITFALL_HAVE_X11) || !defined(SDL_VIDEO_DRIVER_X11)
    GTEST_SKIP() << "built without X11";
#else
    if (!onPath("Xvfb")) GTEST_SKIP() << "no Xvfb (Debian's xvfb)";
    testing_support::QuietLog quiet;
    Xvfb server;
    ASSERT_TRUE(server.display()) << "Xvfb did not start";
    setenv("DISPLAY", server.display()->c_str(), 1);
    std::string error;
    std::unique_ptr<GameWindow> window;
    {
        // SDL's first X11 start leaves a D-Bus connection and Xlib's locale data for the
        // process's life; they are not ours to free.
        [[maybe_unused]] LeakCheckPause pause;
        window = GameWindow::create({.title = "test", .width = 640, .height = 360, .vsync = false, .videoDriver = "x11"}, error);
    }
    ASSERT_NE(window, nullptr) << error;

    // The X server answers at once when nothing redirects the window; a little patience for
    // its events to come back.
    auto settle = [&](Size wanted) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            window->pollEvents();
            if (serverSize(*window) == wanted && drawnSize(*window) == wanted) return;
            SDL_Delay(5);
        }
    };
    settle({640, 360});
    ASSERT_EQ(serverSize(*window), (Size{640, 360}));

    window->toggleFullscreen();
    settle({kScreenW, kScreenH});
    EXPECT_TRUE(window->isFullscreen());
    EXPECT_EQ(serverSize(*window), (Size{kScreenW, kScreenH}));
    EXPECT_EQ(drawnSize(*window), serverSize(*window));

    window->toggleFullscreen();
    settle({640, 360});
    EXPECT_FALSE(window->isFullscreen());
    EXPECT_EQ(serverSize(*window), (Size{640, 360}));
    EXPECT_EQ(drawnSize(*window), serverSize(*window));
    window.reset();
    unsetenv("DISPLAY");
#endif
}
