/*
 * Opens an SDL window with a renderer, turns SDL events into quit, focus and fullscreen state, and
 * maps window points to output pixels. create starts video first, then builds the window and its
 * renderer; the destructor undoes these in reverse, also for a half-built window. pollEvents
 * passes each event through handle, which sets the flags the accessors read. Fullscreen goes
 * either through SDL or through coverDisplay, and covering_ records which of the two must undo it.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Starts SDL video, with the named driver if one is given; false with `error` set.
bool startVideo(const std::string& driver, std::string& error) {
    // Copied into a string because setting the hint below may free the value SDL_GetHint points
    // to.
    std::string previous = SDL_GetHint(SDL_HINT_VIDEODRIVER) ? SDL_GetHint(SDL_HINT_VIDEODRIVER) : "";
    if (!driver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
    int rc = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // The hint is put back on success and on failure alike, so the chosen driver applies to this
    // one start only.
    if (!driver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, previous.empty() ? nullptr : previous.c_str());
    if (rc != 0) {
        error = std::string("no display available (SDL video: ") + SDL_GetError() + ")";
        return false;
    }
    // With no X11 or Wayland, SDL falls back to drivers that show nothing; a window there
    // would be invisible, so that only counts when asked for.
    std::string_view current = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    bool asked = !driver.empty() || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!asked && (current == "offscreen" || current == "dummy")) {
        error = "no display available (SDL found only its '" + std::string(current) + "' video driver)";
        // No Window exists yet whose destructor would stop video, so the successful start is
        // balanced here. The message above is built first, while the driver name is still valid.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

// Whether something will answer a fullscreen request by resizing the window. On X11 that is
// the window manager, found by the selection ICCCM managers own or the check window EWMH
// ones name; other systems always have a compositor.
bool windowManagerAnswers(SDL_Window* window) {
#if defined(SPLITFALL_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Another video system, such as Wayland, or a failed query counts as answering, which leaves
    // fullscreen to SDL.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    int screen = DefaultScreen(display);
    // The selection is named per screen: screen 0 gives "WM_S0".
    Atom selection = XInternAtom(display, ("WM_S" + std::to_string(screen)).c_str(), False);
    if (XGetSelectionOwner(display, selection) != None) return true;
    // True asks only for an existing atom. None means that no client has ever used the name on
    // this display, so no window can be named under it.
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // Xlib also returns Success when the property is absent, with no items, so the item count has
    // to be checked as well.
    bool named = XGetWindowProperty(display, RootWindow(display, screen), check, 0, 1, False, XA_WINDOW, &type,
                                    &format, &items, &left, &data) == Success &&
                 items > 0;
    // Xlib can allocate a buffer even for zero items, so freeing depends on the pointer and not on
    // the result.
    if (data) XFree(data);
    return named;
#else
    (void)window;
    return true;
#endif
}

}  // namespace

std::unique_ptr<Window> Window::create(const WindowOptions& options, std::string& error) {
    if (!startVideo(options.videoDriver, error)) return nullptr;
    // The constructor is private, which rules out make_unique. From here on, each early return
    // runs the destructor, which balances startVideo.
    std::unique_ptr<Window> window(new Window());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!window->window_) {
        error = std::string("could not open a window: ") + SDL_GetError();
        return nullptr;  // the destructor stops video again
    }
    Uint32 accelerated = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, accelerated);
    if (!window->renderer_) {
        Log::warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software.");
        window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
        window->software_ = true;
    }
    if (!window->renderer_) {
        error = std::string("could not create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    return window;
}

// The renderer draws into the window and both need the video subsystem, so the order is fixed.
// Either pointer may be null when create gave up early.
Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::pollEvents(const std::function<void(const SDL_Event&)>& listener) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Our own state is updated first, so a listener that asks for focus, fullscreen or quit
        // sees the effect of the event it is given. The queue is drained even after a quit.
        handle(event);
        if (listener) listener(event);
    }
    return !quit_;
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_KEYDOWN:
            // Key repeats are ignored, or holding F11 would flip back and forth.
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) toggleFullscreen();
            return;
        case SDL_WINDOWEVENT:
            if (event.window.windowID != id()) return;
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    return;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                // Minimizing counts as losing focus; only a later focus-gained event sets it
                // again.
                case SDL_WINDOWEVENT_MINIMIZED:
                    focused_ = false;
                    return;
                // SDL sends SDL_QUIT by itself only when the last window closes, so closing this
                // one is handled separately.
                case SDL_WINDOWEVENT_CLOSE:
                    quit_ = true;
                    return;
                default:
                    return;
            }
        default:
            return;
    }
}

bool Window::isFullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP is made of two bits, one shared with plain fullscreen, so both
    // must be set.
    return covering_ ||
           (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::setFullscreen(bool fullscreen) {
    // A covered window is always restored by coverDisplay, even if a window manager has started
    // since. The manager is looked for only when entering fullscreen from a window.
    if (covering_ || (fullscreen && !isFullscreen() && !windowManagerAnswers(window_))) {
        coverDisplay(fullscreen);
        return;
    }
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warning(std::string("Fullscreen switch refused: ") + SDL_GetError());
    }
}

void Window::coverDisplay(bool cover) {
    if (cover == covering_) return;
    if (cover) {
        SDL_Rect display;
        // A failed index lookup is negative and becomes display 0. If the bounds cannot be read,
        // covering_ stays false and the window is left as it was.
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) != 0) {
            Log::warning(std::string("Fullscreen switch refused: ") + SDL_GetError());
            return;
        }
        // Saved before the border, position and size change, since these values are what leaving
        // fullscreen restores.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        // Display bounds share one desktop space: a second display to the right of a 1920 wide one
        // may start at x = 1920, not 0.
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    covering_ = cover;
}

OutputSize Window::outputSize() const {
    OutputSize out;
    if (SDL_GetRendererOutputSize(renderer_, &out.width, &out.height) != 0) SDL_GetWindowSize(window_, &out.width, &out.height);
    return out;
}

// Scales each axis by output size over window size: with a 1280 x 720 window and a 2560 x 1440
// output, (100, 50) becomes (200, 100). A window without area returns the point unchanged rather
// than dividing by zero.
Vec2 Window::windowToOutput(Vec2 point) const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    OutputSize out = outputSize();
    if (w <= 0 || h <= 0) return point;
    return {point.x * out.width / static_cast<float>(w), point.y * out.height / static_cast<float>(h)};
}

std::uint32_t Window::id() const { return window_ ? SDL_GetWindowID(window_) : 0; }

}  // namespace engine
