#pragma once
// Where a frame's picture goes: a window, an offscreen surface or nowhere. A frame is drawn,
// optionally saved, then presented.
#include <string>

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // The size in pixels the next frame is drawn at.
    virtual OutputSize outputSize() const = 0;
    // Clears to the view's background and draws the list back to front (see DrawOrder).
    virtual void render(const DrawList& list, const CameraView& view) = 0;
    // Writes the frame last drawn as a PNG file; false (and logged) when it cannot.
    virtual bool savePng(const std::string& path) = 0;
    // Shows the frame (a window flips its buffers; elsewhere nothing happens).
    virtual void present() {}
    // Frees what drawing keeps to draw faster (the device is short of memory).
    virtual void dropCaches() {}
};

}  // namespace engine
