/*
 * Runs a frame in a fixed order: gather items and view, let the hooks change them, paint, save the
 * screenshots that are due, present. The list and view stay in members, so they can be read until
 * the next frame.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace engine {

Renderer::Renderer(Engine& engine, RenderBackend& backend) : engine_(engine), backend_(backend) {}

void Renderer::requestScreenshot(std::string path) { nextFrame_.push_back(std::move(path)); }

void Renderer::scheduleScreenshot(std::uint64_t frame, std::string path) {
    schedule_.add({frame, std::move(path)});
}

void Renderer::drawFrame() {
    collect();
    // The filter runs first, so it sees neither the adjusted view nor the overlay's items.
    if (filter_) filter_(list_, view_);
    if (viewAdjust_) viewAdjust_(view_);
    if (overlay_) overlay_(list_);
    backend_.render(list_, view_);
    saveScreenshots();
    backend_.present();
}

void Renderer::collect() {
    OutputSize size = backend_.outputSize();
    list_.clear();
    list_.width = size.width;
    list_.height = size.height;
    for (Drawable* drawable : engine_.enabledOfType<Drawable>()) drawable->draw(list_);
    if (Camera* camera = Camera::findMain(engine_)) {
        view_ = camera->view();
        // Re-arms the warning, which is logged once per stretch of frames without a camera.
        warnedNoCamera_ = false;
        return;
    }
    if (!warnedNoCamera_) Log::warning("No active camera in the scene; drawing through a default view.");
    warnedNoCamera_ = true;
    view_ = fallback_;
}

void Renderer::saveScreenshots() {
    // A moved-from vector has unspecified contents, hence the clear that follows.
    std::vector<std::string> paths = std::move(nextFrame_);
    nextFrame_.clear();
    for (std::string& path : schedule_.takeDue(engine_.time().frameCount())) paths.push_back(std::move(path));
    for (const std::string& path : paths) {
        if (backend_.savePng(path)) {
            ++saved_;
        } else {
            ++failed_;
        }
    }
}

}  // namespace engine
