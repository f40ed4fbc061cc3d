#pragma once
// Draws frames into a Window at its current drawable size.
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/Window.h"

namespace engine {

class WindowBackend : public RenderBackend {
public:
    // The window must outlive the backend.
    explicit WindowBackend(Window& window, PainterOptions options = {});

    OutputSize outputSize() const override { return window_.outputSize(); }
    void render(const DrawList& list, const CameraView& view) override;
    // Reads the drawn frame back before it is presented.
    bool savePng(const std::string& path) override;
    void present() override;
    void dropCaches() override { painter_.dropCaches(); }

private:
    Window& window_;
    SdlPainter painter_;
};

}  // namespace engine
