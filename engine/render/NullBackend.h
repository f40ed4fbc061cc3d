#pragma once
// A backend that draws nothing: the fastest headless runs. It still reports an output size so
// screen-space layout and camera maths behave as they would in a window.
#include "engine/render/RenderBackend.h"

namespace engine {

class NullBackend : public RenderBackend {
public:
    explicit NullBackend(OutputSize size = {}) : size_(size) {}
    OutputSize outputSize() const override { return size_; }
    void render(const DrawList&, const CameraView&) override {}
    bool savePng(const std::string& path) override;

private:
    OutputSize size_;
};

}  // namespace engine
