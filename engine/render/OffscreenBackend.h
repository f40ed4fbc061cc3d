#pragma once
// Draws into a memory surface with SDL's software renderer: the same picture a window shows,
// with no display and no video driver. Tests read its pixels; screenshots are PNG files.
#include <cstdint>
#include <memory>

#include "engine/render/RenderBackend.h"
#include "engine/render/SdlPainter.h"

struct SDL_Surface;

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

class OffscreenBackend : public RenderBackend {
public:
    explicit OffscreenBackend(OutputSize size = {}, PainterOptions options = {});
    ~OffscreenBackend() override;
    OffscreenBackend(const OffscreenBackend&) = delete;
    OffscreenBackend& operator=(const OffscreenBackend&) = delete;

    // False when the surface could not be made (logged); such a backend draws nothing.
    bool ready() const { return painter_ != nullptr; }

    OutputSize outputSize() const override { return size_; }
    void render(const DrawList& list, const CameraView& view) override;
    bool savePng(const std::string& path) override;
    void dropCaches() override {
        if (painter_) painter_->dropCaches();
    }

    // The last drawn frame's pixel; transparent black outside the output.
    Rgba8 pixel(int x, int y) const;
    const SdlPainter* painter() const { return painter_.get(); }

private:
    OutputSize size_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;  // released before the renderer it draws with
};

}  // namespace engine
