#pragma once
// Draws the engine's scene once per frame: every active, enabled Drawable fills the draw
// list, the main camera picks the view, and the backend paints it. Register drawFrame as a
// draw hook. Screenshots save the picture of a chosen frame as PNG.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ScreenshotSchedule.h"

namespace engine {

class Engine;

class Renderer {
public:
    // Both must outlive the renderer.
    Renderer(Engine& engine, RenderBackend& backend);

    void drawFrame();

    // Saves the next drawn frame.
    void requestScreenshot(std::string path);
    // Saves the frame whose engine frame count is `frame` (the first frame is 1).
    void scheduleScreenshot(std::uint64_t frame, std::string path);
    // Screenshots asked for by frame that have not been taken yet.
    const std::vector<ScreenshotRequest>& pendingScreenshots() const { return schedule_.pending(); }
    int screenshotsSaved() const { return saved_; }
    int screenshotsFailed() const { return failed_; }

    // Changes the view after the camera chose it, and adds items over the scene (a replay
    // viewer's zoom and controls); an empty function removes either.
    void setViewAdjust(std::function<void(CameraView&)> adjust) { viewAdjust_ = std::move(adjust); }
    void setOverlay(std::function<void(DrawList&)> overlay) { overlay_ = std::move(overlay); }
    // Sees every frame's list and view before they are painted and may change both.
    void setFrameFilter(std::function<void(DrawList&, CameraView&)> filter) { filter_ = std::move(filter); }
    // The view used when the scene has no camera: screen-space items still show.
    void setFallbackView(const CameraView& view) { fallback_ = view; }
    // What the last frame drew, and through which view.
    const DrawList& drawList() const { return list_; }
    const CameraView& lastView() const { return view_; }
    RenderBackend& backend() const { return backend_; }

private:
    void collect();
    void saveScreenshots();

    Engine& engine_;
    RenderBackend& backend_;
    DrawList list_;
    CameraView view_;
    CameraView fallback_;
    ScreenshotSchedule schedule_;
    std::vector<std::string> nextFrame_;
    bool warnedNoCamera_ = false;
    std::function<void(CameraView&)> viewAdjust_;
    std::function<void(DrawList&)> overlay_;
    std::function<void(DrawList&, CameraView&)> filter_;
    int saved_ = 0;
    int failed_ = 0;
};

}  // namespace engine
