#pragma once
// Paints a draw list onto an SDL renderer: boxes as rectangles, rounded shapes as cached
// coverage textures tinted to their colour (smooth edges, and cheap in a software renderer),
// other shapes as triangle fans through SDL_RenderGeometry (batched while no texture
// changes), sprite textures, and text through SDL_ttf. Window and offscreen backends share
// it, so both show the same picture.
#include <filesystem>
#include <optional>
#include <vector>

#include <SDL_render.h>
#include <SDL_surface.h>

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PixelShape.h"
#include "engine/render/RowCover.h"
#include "engine/render/ShapeTextures.h"
#include "engine/render/SurfacePainter.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureStore.h"

namespace engine {

struct PainterOptions {
    std::filesystem::path contentFolder;  // where texture names are looked up; empty: the resource root
    std::size_t textCacheSize = 256;      // rasterised texts kept
};

class SdlPainter {
public:
    // The painter's textures belong to `renderer`, which must outlive it. With `surface`, the
    // surface a software renderer draws into, boxes and rounded shapes are drawn straight into
    // its pixels (32-bit ARGB surfaces only; others go through the renderer).
    SdlPainter(SDL_Renderer* renderer, PainterOptions options = {}, SDL_Surface* surface = nullptr);

    void paint(const DrawList& list, const CameraView& view, OutputSize output);

    const TextCache& textCache() const { return texts_; }
    const TextureStore& textures() const { return textures_; }
    // Frees the rasterised texts, the shape masks and the sprite textures; what is drawn next makes them again.
    void dropCaches();
    const ShapeTextures& shapeTextures() const { return shapes_; }

private:
    // Maps a shape's local outline point or a text anchor to output pixels.
    struct Projection {
        CameraView view;
        OutputSize output;
        float ppu = 1.0f;
        float scale(DrawSpace space) const { return space == DrawSpace::World ? ppu : 1.0f; }
        Vec2 toPixels(Vec2 point, DrawSpace space) const;
    };

    // Marks the steps that opaque boxes above them hide; true when the background is hidden.
    bool findHidden(const DrawList& list, const std::vector<DrawStep>& steps, const Projection& projection);
    void addCover(const ShapeItem& item, const Projection& projection);
    void paintShape(const ShapeItem& item, const Projection& projection);
    void reachSurface();
    void drawOnSurface(const PixelShape& shape, Color32 color);
    void paintText(const TextItem& item, const Projection& projection);
    // Appends the item's outline as a coloured fan to the batch.
    void addFan(const ShapeItem& item, const Projection& projection, SDL_Color color);
    // Axis-aligned boxes are filled as rectangles, the cheapest path in every renderer.
    bool fillAlignedBox(const ShapeItem& item, const Projection& projection, SDL_Color color);
    // Opaque shapes are drawn without blending; switching flushes the batch.
    void useBlend(SDL_BlendMode mode);
    // Rounded boxes, capsules and circles through coverage textures; false when the shape
    // cannot be drawn so (too big to cache turned), for the fan to draw it.
    bool paintRounded(const ShapeItem& item, const Projection& projection, SDL_Color color);
    bool copyMask(Vec2 center, Vec2 size, float radius, SDL_Color color);
    bool copySlicedMask(Vec2 center, Vec2 size, float radius, SDL_Color color);
    bool paintTurnedMask(const ShapeItem& item, const Projection& projection, Vec2 size, float radius, SDL_Color color);
    void paintTextured(const ShapeItem& item, const Projection& projection, SDL_Texture* texture);
    // A textured rectangle of these half sides in pixels, turned and placed as the item.
    void drawQuad(const ShapeItem& item, const Projection& projection, Vec2 half, SDL_Texture* texture, SDL_Color tint);
    void flush();
    void useClip(const ScreenClip& clip);

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    TextureStore textures_;
    ShapeTextures shapes_;
    TextCache texts_;
    DrawOrder order_;
    std::vector<Vec2> outline_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_NONE;
    ScreenClip clip_;
    // Set when drawing into the surface directly.
    std::optional<SurfacePainter> surfacePainter_;
    PixelRect surfaceBounds_;
    PixelRect surfaceClip_;
    bool sdlQueued_ = false;
    RowCover cover_;
    std::vector<std::uint8_t> hidden_;  // per draw step: 1 when nothing of it would show  // drawing queued in SDL that has not reached the pixels yet
};

}  // namespace engine
