#pragma once
// The game's desktop window: resizable, high-DPI aware, with an accelerated vsync renderer
// (software when there is none). F11 toggles fullscreen (on an X display without a window
// manager, which would never answer SDL's fullscreen request, the window covers the screen
// itself, so the size SDL reports stays the size it has); focus is tracked so the app can
// pause the game while the player is elsewhere. The app owns the loop and hands every SDL
// event on through pollEvents, so input can read keys, mouse, touch and gamepads.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <SDL_events.h>
#include <SDL_rect.h>

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct WindowOptions {
    std::string title = "Splitfall";
    int width = 1280;  // in window points; the drawable may have more pixels on high-DPI screens
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    // An SDL video driver to use ("x11", "wayland", "dummy"...); empty lets SDL choose.
    std::string videoDriver;
};

class Window {
public:
    // Null with `error` set when no window can be opened, e.g. with no display. SDL's
    // display-less drivers count as no display unless asked for by name.
    static std::unique_ptr<Window> create(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Takes every pending event, handles F11, focus and quit, and passes each to `listener`.
    // False once the player has asked to quit.
    bool pollEvents(const std::function<void(const SDL_Event&)>& listener = {});

    bool hasFocus() const { return focused_; }
    bool quitRequested() const { return quit_; }
    bool isFullscreen() const;
    void setFullscreen(bool fullscreen);
    void toggleFullscreen() { setFullscreen(!isFullscreen()); }

    // The drawable size in pixels (larger than the window size on high-DPI screens).
    OutputSize outputSize() const;
    // A point in window coordinates (mouse events) in output pixels.
    Vec2 windowToOutput(Vec2 point) const;

    std::uint32_t id() const;
    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // True when the renderer fell back to software.
    bool softwareRendering() const { return software_; }

private:
    Window() = default;
    void handle(const SDL_Event& event);
    // Fullscreen without a window manager: a borderless window over the whole display, and
    // back to the place and size it had.
    void coverDisplay(bool cover);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    bool focused_ = true;  // a new window is the one the player is looking at
    bool quit_ = false;
    bool covering_ = false;
    SDL_Rect windowed_{};  // the window's place and size before it covered the display
};

}  // namespace engine
