#pragma once
// Paints a draw list onto an SDL renderer: shapes as triangle fans through SDL_RenderGeometry
// (batched while no texture changes), sprite textures, and text through SDL_ttf. Window and
// offscreen backends share it, so both show the same picture.
#include <filesystem>
#include <vector>

#include <SDL_render.h>

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureStore.h"

namespace engine {

struct PainterOptions {
    std::filesystem::path contentFolder;  // where texture names are looked up; empty: the resource root
    std::size_t textCacheSize = 256;      // rasterised texts kept
};

class SdlPainter {
public:
    // The painter's textures belong to `renderer`, which must outlive it.
    SdlPainter(SDL_Renderer* renderer, PainterOptions options = {});

    void paint(const DrawList& list, const CameraView& view, OutputSize output);

    const TextCache& textCache() const { return texts_; }
    const TextureStore& textures() const { return textures_; }
    // Frees the rasterised texts and the sprite textures; what is drawn next makes them again.
    void dropCaches();

private:
    // Maps a shape's local outline point or a text anchor to output pixels.
    struct Projection {
        CameraView view;
        OutputSize output;
        float ppu = 1.0f;
        float scale(DrawSpace space) const { return space == DrawSpace::World ? ppu : 1.0f; }
        Vec2 toPixels(Vec2 point, DrawSpace space) const;
    };

    void paintShape(const ShapeItem& item, const Projection& projection);
    void paintText(const TextItem& item, const Projection& projection);
    // Appends the item's outline as a coloured fan to the batch.
    void addFan(const ShapeItem& item, const Projection& projection, SDL_Color color);
    // Axis-aligned boxes are filled as rectangles, the cheapest path in every renderer.
    bool fillAlignedBox(const ShapeItem& item, const Projection& projection, SDL_Color color);
    // Opaque shapes are drawn without blending; switching flushes the batch.
    void useBlend(SDL_BlendMode mode);
    void paintTextured(const ShapeItem& item, const Projection& projection, SDL_Texture* texture);
    void flush();
    void useClip(const ScreenClip& clip);

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    TextureStore textures_;
    TextCache texts_;
    DrawOrder order_;
    std::vector<Vec2> outline_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_NONE;
    ScreenClip clip_;
};

}  // namespace engine
