#include "engine/render/OffscreenBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/SystemError.h"

namespace engine {

OffscreenBackend::OffscreenBackend(OutputSize size, PainterOptions options) : size_(size) {
    // A software renderer on a surface needs no SDL video subsystem, so this works with no
    // display whatever SDL_VIDEODRIVER says.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::error("Offscreen renderer unavailable (" + std::to_string(size.width) + "x" +
                   std::to_string(size.height) + "): " + SDL_GetError());
        return;
    }
    painter_ = std::make_unique<SdlPainter>(renderer_, std::move(options), surface_);
}

OffscreenBackend::~OffscreenBackend() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenBackend::render(const DrawList& list, const CameraView& view) {
    if (!painter_) return;
    painter_->paint(list, view, size_);
    // SDL queues drawing; the surface holds the picture only once the queue has run.
    SDL_RenderFlush(renderer_);
}

bool OffscreenBackend::savePng(const std::string& path) {
    if (!surface_ || !renderer_) {
        Log::error("Screenshot '" + path + "' failed: the offscreen renderer is unavailable.");
        return false;
    }
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        Log::error("Screenshot '" + path + "' failed: " + lastSystemError() + ".");
        return false;
    }
    // SDL's PNG writer does not look at what its writes return: a full disk shows only in the
    // stream's error flag and when the buffered bytes are flushed.
    SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE);
    bool encoded = out && IMG_SavePNG_RW(surface_, out, 1) == 0;
    std::string encodeError = encoded ? "" : IMG_GetError();
    bool written = std::fflush(file) == 0 && !std::ferror(file);
    written = std::fclose(file) == 0 && written;
    if (!encoded) {
        Log::error("Screenshot '" + path + "' failed: " + encodeError);
        return false;
    }
    if (!written) {
        Log::error("Screenshot '" + path + "' failed: " + lastSystemError() + ".");
        return false;
    }
    return true;
}

Rgba8 OffscreenBackend::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Rgba8 out;
    SDL_GetRGBA(value, surface_->format, &out.r, &out.g, &out.b, &out.a);
    return out;
}

}  // namespace engine
