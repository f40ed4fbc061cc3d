/*
 * Passes draw lists to a painter bound to the window's renderer, then shows the result; the order
 * for a frame is render, savePng if wanted, present.
 */
#include "engine/render/WindowBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

WindowBackend::WindowBackend(Window& window, PainterOptions options)
    : window_(window), painter_(window.sdlRenderer(), std::move(options)) {}

void WindowBackend::render(const DrawList& list, const CameraView& view) {
    painter_.paint(list, view, outputSize());
}

bool WindowBackend::savePng(const std::string& path) {
    OutputSize size = outputSize();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    // The surface and the read use the same pixel format, so rows are copied without conversion.
    // Each step runs only if the one before succeeded, and the surface is freed either way.
    bool ok = surface && SDL_RenderReadPixels(window_.sdlRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                              surface->pitch) == 0;
    ok = ok && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::error("Screenshot '" + path + "' failed: " + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

void WindowBackend::present() { SDL_RenderPresent(window_.sdlRenderer()); }

}  // namespace engine
