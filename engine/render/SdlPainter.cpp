#include "engine/render/SdlPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawOrder.h"
#include "engine/render/ShapeMesh.h"

namespace engine {
namespace {

constexpr SDL_Color kMissingTexture{255, 0, 255, 255};

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

Vec2 rotate(Vec2 v, float cosA, float sinA) { return {cosA * v.x - sinA * v.y, sinA * v.x + cosA * v.y}; }

// True when a shape of this centre and half-diagonal (pixels) cannot touch the output.
bool offScreen(Vec2 center, float radius, OutputSize output) {
    return center.x + radius < 0.0f || center.y + radius < 0.0f || center.x - radius > output.width ||
           center.y - radius > output.height;
}

}  // namespace

Vec2 SdlPainter::Projection::toPixels(Vec2 point, DrawSpace space) const {
    if (space == DrawSpace::World) return view.worldToScreen(point, output);
    return point;
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, PainterOptions options)
    : renderer_(renderer),
      textures_(renderer, std::move(options.contentFolder)),
      texts_(renderer, fonts_, options.textCacheSize) {}

void SdlPainter::dropCaches() {
    texts_.clear();
    textures_.clear();
}

void SdlPainter::paint(const DrawList& list, const CameraView& view, OutputSize output) {
    SDL_Color bg = toSdl(view.background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(renderer_);
    batchBlend_ = SDL_BLENDMODE_NONE;
    SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
    Projection projection{view, output, view.pixelsPerUnit(output)};
    clip_ = {};
    for (const DrawStep& step : order_.sort(list)) {
        if (step.kind == DrawStep::Kind::Shape) {
            const ShapeItem& item = list.shapes()[step.index];
            useClip(item.clip);
            paintShape(item, projection);
        } else {
            const TextItem& item = list.texts()[step.index];
            useClip(item.clip);
            paintText(item, projection);
        }
    }
    flush();
    useClip({});
}

// A change of clip draws what is batched under the old one first.
void SdlPainter::useClip(const ScreenClip& clip) {
    if (clip == clip_) return;
    flush();
    clip_ = clip;
    if (!clip.on) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    int x = static_cast<int>(std::floor(clip.min.x));
    int y = static_cast<int>(std::floor(clip.min.y));
    SDL_Rect rect{x, y, std::max(static_cast<int>(std::ceil(clip.max.x)) - x, 0),
                  std::max(static_cast<int>(std::ceil(clip.max.y)) - y, 0)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlPainter::paintShape(const ShapeItem& item, const Projection& projection) {
    float scale = projection.scale(item.space);
    Vec2 center = projection.toPixels(item.center, item.space);
    float radius = 0.5f * item.size.length() * scale;
    if (item.color.a <= 0.0f || offScreen(center, radius, projection.output)) return;
    if (item.kind != ShapeKind::Texture) {
        SDL_Color color = toSdl(item.color);
        // SDL's software renderer blends a triangle through a scratch surface the size of its
        // bounds, so only translucent shapes pay for blending.
        useBlend(color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (!fillAlignedBox(item, projection, color)) addFan(item, projection, color);
        return;
    }
    if (SDL_Texture* texture = textures_.find(item.texture)) {
        paintTextured(item, projection, texture);
    } else {
        useBlend(SDL_BLENDMODE_NONE);
        addFan(item, projection, kMissingTexture);
    }
}

bool SdlPainter::fillAlignedBox(const ShapeItem& item, const Projection& projection, SDL_Color color) {
    bool boxLike = item.kind == ShapeKind::Box || (item.kind == ShapeKind::RoundedBox && item.cornerRadius <= 0.0f);
    if (!boxLike) return false;
    float turns = item.rotation / 90.0f;
    float nearest = std::round(turns);
    if (std::fabs(turns - nearest) > 1e-4f) return false;
    bool sideways = static_cast<long>(nearest) % 2 != 0;
    float scale = projection.scale(item.space);
    float w = std::fabs(sideways ? item.size.y : item.size.x) * scale;
    float h = std::fabs(sideways ? item.size.x : item.size.y) * scale;
    Vec2 center = projection.toPixels(item.center, item.space);
    flush();
    SDL_FRect rect{center.x - w * 0.5f, center.y - h * 0.5f, w, h};
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &rect);
    return true;
}

void SdlPainter::useBlend(SDL_BlendMode mode) {
    if (mode == batchBlend_) return;
    flush();
    batchBlend_ = mode;
    SDL_SetRenderDrawBlendMode(renderer_, mode);
}

void SdlPainter::addFan(const ShapeItem& item, const Projection& projection, SDL_Color color) {
    float scale = projection.scale(item.space);
    shapeOutline(item.kind, item.size, item.cornerRadius, scale, outline_);
    // Rotation is anticlockwise as seen on screen in both spaces; screen space has y down,
    // so its local y is flipped on the way out.
    float a = item.rotation * kDegToRad;
    float cosA = std::cos(a);
    float sinA = std::sin(a);
    Vec2 center = projection.toPixels(item.center, item.space);
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back({{center.x, center.y}, color, {0.0f, 0.0f}});
    for (Vec2 p : outline_) {
        Vec2 r = rotate(p, cosA, sinA) * scale;
        vertices_.push_back({{center.x + r.x, center.y - r.y}, color, {0.0f, 0.0f}});
    }
    int n = static_cast<int>(outline_.size());
    for (int i = 0; i < n; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + 1 + i);
        indices_.push_back(base + 1 + (i + 1) % n);
    }
}

void SdlPainter::paintTextured(const ShapeItem& item, const Projection& projection, SDL_Texture* texture) {
    flush();
    float scale = projection.scale(item.space);
    float a = item.rotation * kDegToRad;
    float cosA = std::cos(a);
    float sinA = std::sin(a);
    Vec2 center = projection.toPixels(item.center, item.space);
    Vec2 half = item.size * 0.5f;
    // Corners from top right anticlockwise, with the texture's matching coordinates.
    const Vec2 corners[4] = {{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
    const SDL_FPoint uvs[4] = {{1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    SDL_Vertex quad[4];
    SDL_Color tint = toSdl(item.color);
    for (int i = 0; i < 4; ++i) {
        Vec2 r = rotate(corners[i], cosA, sinA) * scale;
        quad[i] = {{center.x + r.x, center.y - r.y}, tint, uvs[i]};
    }
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, quad, 4, order, 6);
}

void SdlPainter::paintText(const TextItem& item, const Projection& projection) {
    float pixels = item.height * projection.scale(item.space);
    int rasterHeight = TextCache::rasterHeight(pixels);
    if (rasterHeight <= 0 || item.color.a <= 0.0f || item.text.empty()) return;
    const TextTexture& text = texts_.get(item.text, rasterHeight);
    if (!text.texture || text.lineHeight <= 0) return;
    flush();
    // Within half a pixel of the raster's size the text is copied unscaled: crisper, and the
    // software renderer's plain copy is much cheaper than a scaled one.
    float k = pixels / static_cast<float>(text.lineHeight);
    if (std::fabs(pixels - static_cast<float>(text.lineHeight)) < 0.5f) k = 1.0f;
    float w = text.width * k;
    float h = text.height * k;
    Vec2 anchor = projection.toPixels(item.position, item.space);
    float left = item.align == TextAlign::Left ? anchor.x : item.align == TextAlign::Center ? anchor.x - w * 0.5f : anchor.x - w;
    SDL_FRect dest{std::round(left), std::round(anchor.y - h * 0.5f), w, h};
    SDL_Color tint = toSdl(item.color);
    SDL_SetTextureColorMod(text.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(text.texture, tint.a);
    SDL_RenderCopyF(renderer_, text.texture, nullptr, &dest);
}

void SdlPainter::flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
