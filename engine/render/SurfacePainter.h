#pragma once
// Draws boxes and rounded shapes straight into the pixels of a software renderer's surface:
// plain rectangles as row fills, rounded corners from cached coverage masks, turned shapes by
// their exact coverage of each pixel. Smooth edges, and each pixel blended once.
#include "engine/render/PixelBlend.h"
#include "engine/render/PixelShape.h"
#include "engine/render/ShapeTextures.h"

namespace engine {

class SurfacePainter {
public:
    SurfacePainter(PixelTarget target, ShapeTextures& masks) : target_(target), masks_(masks) {}

    void draw(const PixelShape& shape, PixelRect clip, Color32 color);
    // Blends `color` through a coverage mask of at.w x at.h (`pitch` bytes a row) placed at `at`.
    void drawMask(const std::uint8_t* mask, int pitch, PixelRect at, PixelRect clip, Color32 color) const {
        blendMask(target_, mask, pitch, {0, 0, at.w, at.h}, at, clip, color);
    }
    // The pixels an aligned shape's box spans (its corners aside).
    static PixelRect filledRect(const PixelShape& shape);

private:
    void drawSliced(const PixelShape& shape, PixelRect clip, Color32 color);
    void drawTurned(const PixelShape& shape, PixelRect clip, Color32 color);

    PixelTarget target_;
    ShapeTextures& masks_;
};

}  // namespace engine
