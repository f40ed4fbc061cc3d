/*
 * Paints a frame's sorted steps, back to front, by two routes: straight into a surface's pixels
 * when the surface allows it, else through the SDL renderer. Fan triangles gather in vertices_ and
 * indices_ until flush hands them to SDL, so whatever draws at once, or changes clip or blend
 * mode, must flush first to keep the order. sdlQueued_ notes that SDL may still hold commands;
 * reachSurface empties both stages before pixels are written directly. A pass from the top item
 * down marks shapes that need no painting.
 */
#include "engine/render/SdlPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawOrder.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/PixelShape.h"

namespace engine {
namespace {

constexpr SDL_Color kMissingTexture{255, 0, 255, 255};

// Clamping comes before the conversion, so 1.2 gives 255 instead of wrapping; 0.5 gives 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

Vec2 rotate(Vec2 v, float cosA, float sinA) { return {cosA * v.x - sinA * v.y, sinA * v.x + cosA * v.y}; }

// True when a shape of this centre and half-diagonal (pixels) cannot touch the output.
bool offScreen(Vec2 center, float radius, OutputSize output) {
    // Tests a circle round the shape, so the turn does not matter; touching the edge still counts
    // as on screen.
    return center.x + radius < 0.0f || center.y + radius < 0.0f || center.x - radius > output.width ||
           center.y - radius > output.height;
}

}  // namespace

Vec2 SdlPainter::Projection::toPixels(Vec2 point, DrawSpace space) const {
    if (space == DrawSpace::World) return view.worldToScreen(point, output);
    return point;
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, PainterOptions options, SDL_Surface* surface)
    : renderer_(renderer),
      textures_(renderer, std::move(options.contentFolder)),
      shapes_(renderer),
      texts_(renderer, fonts_, options.textCacheSize) {
    // Pixels are written through a pointer taken once here, which rules out surfaces that must be
    // locked, and the loops expect 32-bit ARGB. The surface's pixels must stay in place as long as
    // this painter draws.
    bool direct = surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface);
    if (!direct) return;
    // SDL gives the pitch in bytes, PixelTarget wants pixels: 2560 bytes are 640 pixels.
    PixelTarget target{static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
    surfacePainter_.emplace(target, shapes_);
    surfaceBounds_ = {0, 0, surface->w, surface->h};
    surfaceClip_ = surfaceBounds_;
}

void SdlPainter::dropCaches() {
    texts_.clear();
    shapes_.clear();
    textures_.clear();
}

void SdlPainter::paint(const DrawList& list, const CameraView& view, OutputSize output) {
    Projection projection{view, output, view.pixelsPerUnit(output)};
    const std::vector<DrawStep>& steps = order_.sort(list);
    // When opaque boxes cover all rows, the background would not show, so the clear is skipped.
    if (!findHidden(list, steps, projection)) {
        SDL_Color bg = toSdl(view.background);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
        SDL_RenderClear(renderer_);
        sdlQueued_ = true;
    }
    // Sets the remembered mode and SDL's together, since useBlend skips the SDL call when the
    // remembered one already matches.
    batchBlend_ = SDL_BLENDMODE_NONE;
    SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
    // SDL's clip needs no reset here because paint ends with useClip({}).
    clip_ = {};
    surfaceClip_ = surfaceBounds_;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (hidden_[i]) continue;
        const DrawStep& step = steps[i];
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
    // useClip flushes only on a change of clip, so the last batch needs its own flush.
    flush();
    useClip({});
}

bool SdlPainter::findHidden(const DrawList& list, const std::vector<DrawStep>& steps, const Projection& projection) {
    hidden_.assign(steps.size(), 0);
    cover_.clear();
    // Only the surface's own fills are known to the pixel, so only they hide what is below.
    if (!surfacePainter_) return false;
    int height = projection.output.height;
    // The index is tested before it is lowered, so the body sees size - 1 down to 0 and an empty
    // list is skipped.
    for (std::size_t i = steps.size(); i-- > 0;) {
        if (steps[i].kind != DrawStep::Kind::Shape) continue;  // texts neither hide nor are hidden
        const ShapeItem& item = list.shapes()[steps[i].index];
        float scale = projection.scale(item.space);
        Vec2 center = projection.toPixels(item.center, item.space);
        // Half the diagonal bounds the shape at any turn, and the extra pixel leaves room for
        // rounding. A 30 by 40 box at scale 1 reaches 26, so with its centre at y 100 it spans
        // rows 74 to 125.
        float reach = 0.5f * item.size.length() * scale + 1.0f;
        int top = std::max(static_cast<int>(std::floor(center.y - reach)), 0);
        int bottom = std::min(static_cast<int>(std::ceil(center.y + reach)), height);
        // An item wholly above or below the output gives an empty range, which counts as covered,
        // so it is hidden too.
        if (cover_.covers(top, bottom)) {
            hidden_[i] = 1;
            continue;
        }
        addCover(item, projection);
    }
    return cover_.covers(0, height);
}

// An opaque, unclipped, unturned box across the whole output covers its rows, exactly as
// the surface painter fills them.
void SdlPainter::addCover(const ShapeItem& item, const Projection& projection) {
    bool plain = item.kind == ShapeKind::Box || (item.kind == ShapeKind::RoundedBox && item.cornerRadius <= 0.0f);
    // Opacity is judged on the 0..255 colour that the surface painter gets, so nothing blended is
    // taken for a cover.
    if (!plain || item.clip.on || Color32::from(item.color).a != 255) return;
    auto shape = pixelShape(item, projection.toPixels(item.center, item.space), projection.scale(item.space));
    if (!shape || !shape->aligned) return;
    PixelRect rect = SurfacePainter::filledRect(*shape);
    // cover_ knows whole rows only, so a box that leaves a column free at either side adds
    // nothing.
    if (rect.x > 0 || rect.x + rect.w < projection.output.width) return;
    cover_.add(rect.y, rect.y + rect.h);
}

// A change of clip draws what is batched under the old one first.
void SdlPainter::useClip(const ScreenClip& clip) {
    if (clip == clip_) return;
    flush();
    clip_ = clip;
    if (!clip.on) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        surfaceClip_ = surfaceBounds_;
        return;
    }
    int x = static_cast<int>(std::floor(clip.min.x));
    int y = static_cast<int>(std::floor(clip.min.y));
    // Rounds outward so that partly clipped pixels stay in: 10.4 to 20.2 becomes x 10, width 11.
    // An inverted clip gets size 0, not a negative one.
    SDL_Rect rect{x, y, std::max(static_cast<int>(std::ceil(clip.max.x)) - x, 0),
                  std::max(static_cast<int>(std::ceil(clip.max.y)) - y, 0)};
    SDL_RenderSetClipRect(renderer_, &rect);
    surfaceClip_ = {rect.x, rect.y, rect.w, rect.h};
}

void SdlPainter::paintShape(const ShapeItem& item, const Projection& projection) {
    float scale = projection.scale(item.space);
    Vec2 center = projection.toPixels(item.center, item.space);
    float radius = 0.5f * item.size.length() * scale;
    if (item.color.a <= 0.0f || offScreen(center, radius, projection.output)) return;
    if (item.kind != ShapeKind::Texture) {
        if (surfacePainter_) {
            if (auto shape = pixelShape(item, center, scale)) {
                drawOnSurface(*shape, Color32::from(item.color));
                return;
            }
        }
        SDL_Color color = toSdl(item.color);
        // SDL's software renderer blends a triangle through a scratch surface the size of its
        // bounds, so only translucent shapes pay for blending.
        useBlend(color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // paintRounded and fillAlignedBox return false before they draw anything, so the next
        // route can take the whole shape: masks, then a plain fill, then triangles.
        if (paintRounded(item, projection, color)) return;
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

// What SDL has queued lies below what is drawn next into the surface: it must reach the
// pixels first.
void SdlPainter::reachSurface() {
    // flush comes first because it can hand SDL new commands and set sdlQueued_, which the next
    // line then acts on.
    flush();
    if (sdlQueued_) SDL_RenderFlush(renderer_);
    sdlQueued_ = false;
}

void SdlPainter::drawOnSurface(const PixelShape& shape, Color32 color) {
    reachSurface();
    surfacePainter_->draw(shape, surfaceClip_, color);
}

bool SdlPainter::paintRounded(const ShapeItem& item, const Projection& projection, SDL_Color color) {
    if (item.kind == ShapeKind::Box) return false;
    auto shape = pixelShape(item, projection.toPixels(item.center, item.space), projection.scale(item.space));
    if (!shape || shape->radius <= 0.0f) return false;
    if (!shape->aligned) return paintTurnedMask(item, projection, shape->size, shape->radius, color);
    // Small shapes get a mask of their own; larger ones are put together from one corner disc and
    // plain fills, so big masks are not needed.
    if (std::max(shape->size.x, shape->size.y) <= ShapeTextures::kWholeSide) {
        return copyMask(shape->center, shape->size, shape->radius, color);
    }
    return copySlicedMask(shape->center, shape->size, shape->radius, color);
}

bool SdlPainter::copyMask(Vec2 center, Vec2 size, float radius, SDL_Color color) {
    ShapeTextureKey key = ShapeTextures::keyFor(size.x, size.y, radius);
    SDL_Texture* mask = shapes_.texture(key);
    if (!mask) return false;
    flush();
    sdlQueued_ = true;
    // The target has the key's whole-pixel size and a rounded corner position: centre 50.5 with
    // width 11 starts at 45.
    SDL_Rect dest{static_cast<int>(std::lround(center.x - 0.5f * static_cast<float>(key.width))),
                  static_cast<int>(std::lround(center.y - 0.5f * static_cast<float>(key.height))), key.width, key.height};
    SDL_SetTextureColorMod(mask, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(mask, color.a);
    SDL_RenderCopy(renderer_, mask, nullptr, &dest);
    return true;
}

bool SdlPainter::copySlicedMask(Vec2 center, Vec2 size, float radius, SDL_Color color) {
    // Edges are rounded, not the sides, so panels with a common edge coordinate meet without a gap
    // or overlap.
    int x0 = static_cast<int>(std::lround(center.x - 0.5f * size.x));
    int x1 = static_cast<int>(std::lround(center.x + 0.5f * size.x));
    int y0 = static_cast<int>(std::lround(center.y - 0.5f * size.y));
    int y1 = static_cast<int>(std::lround(center.y + 0.5f * size.y));
    int w = x1 - x0;
    int h = y1 - y0;
    // Nothing to draw counts as done; false would send the shape on to the other routes.
    if (w <= 0 || h <= 0) return true;
    // The corners may not pass the middle: height 31 with radius 15.5 rounds to 16 but is held at
    // 15, which leaves one row for the middle band.
    int r = std::min({static_cast<int>(std::lround(radius)), w / 2, h / 2});
    SDL_Texture* disc = r > 0 ? shapes_.texture({2 * r, 2 * r, 8 * r}) : nullptr;
    if (r > 0 && !disc) return false;
    flush();
    sdlQueued_ = true;
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    // The middle band at full height, then the bands between the corners above and below it:
    // every pixel is covered once, so translucent panels blend evenly.
    const SDL_Rect bands[3] = {{x0, y0 + r, w, h - 2 * r}, {x0 + r, y0, w - 2 * r, r}, {x0 + r, y1 - r, w - 2 * r, r}};
    for (const SDL_Rect& band : bands) {
        if (band.w > 0 && band.h > 0) SDL_RenderFillRect(renderer_, &band);
    }
    if (!disc) return true;
    SDL_SetTextureColorMod(disc, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(disc, color.a);
    const SDL_Rect from[4] = {{0, 0, r, r}, {r, 0, r, r}, {0, r, r, r}, {r, r, r, r}};
    const SDL_Rect to[4] = {{x0, y0, r, r}, {x1 - r, y0, r, r}, {x0, y1 - r, r, r}, {x1 - r, y1 - r, r, r}};
    for (int i = 0; i < 4; ++i) SDL_RenderCopy(renderer_, disc, &from[i], &to[i]);
    return true;
}

bool SdlPainter::paintTurnedMask(const ShapeItem& item, const Projection& projection, Vec2 size, float radius,
                                 SDL_Color color) {
    SDL_Texture* mask = shapes_.texture(ShapeTextures::keyFor(size.x, size.y, radius));
    if (!mask) return false;
    flush();
    sdlQueued_ = true;
    // The colour travels on the quad's vertices, so the mask, which copyMask may have tinted, goes
    // back to neutral.
    SDL_SetTextureColorMod(mask, 255, 255, 255);
    SDL_SetTextureAlphaMod(mask, 255);
    drawQuad(item, projection, size * 0.5f, mask, color);
    return true;
}

// Unlike pixelShape it has no lower size limit, so boxes thinner than a pixel are filled here as
// well.
bool SdlPainter::fillAlignedBox(const ShapeItem& item, const Projection& projection, SDL_Color color) {
    bool boxLike = item.kind == ShapeKind::Box || (item.kind == ShapeKind::RoundedBox && item.cornerRadius <= 0.0f);
    if (!boxLike) return false;
    float turns = item.rotation / 90.0f;
    float nearest = std::round(turns);
    if (std::fabs(turns - nearest) > 1e-4f) return false;
    // A turn of -90 degrees gives -1 % 2 = -1, which is why the test is against 0 and not 1.
    bool sideways = static_cast<long>(nearest) % 2 != 0;
    float scale = projection.scale(item.space);
    float w = std::fabs(sideways ? item.size.y : item.size.x) * scale;
    float h = std::fabs(sideways ? item.size.x : item.size.y) * scale;
    Vec2 center = projection.toPixels(item.center, item.space);
    flush();
    sdlQueued_ = true;
    SDL_FRect rect{center.x - w * 0.5f, center.y - h * 0.5f, w, h};
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &rect);
    return true;
}

void SdlPainter::useBlend(SDL_BlendMode mode) {
    if (mode == batchBlend_) return;
    // The batch is drawn with the renderer's current mode, so it must go out before the mode
    // changes.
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
        // The modulo closes the ring: with base 10 and 4 points the last triangle is 10, 14, 11.
        indices_.push_back(base + 1 + (i + 1) % n);
    }
}

void SdlPainter::paintTextured(const ShapeItem& item, const Projection& projection, SDL_Texture* texture) {
    flush();
    sdlQueued_ = true;
    // Sides keep their sign here, so a negative one mirrors the picture.
    drawQuad(item, projection, item.size * (0.5f * projection.scale(item.space)), texture, toSdl(item.color));
}

// Draws at once, past the batch, so callers flush first. `half` is in pixels.
void SdlPainter::drawQuad(const ShapeItem& item, const Projection& projection, Vec2 half, SDL_Texture* texture,
                          SDL_Color tint) {
    float a = item.rotation * kDegToRad;
    float cosA = std::cos(a);
    float sinA = std::sin(a);
    Vec2 center = projection.toPixels(item.center, item.space);
    // Corners from top right anticlockwise, with the texture's matching coordinates.
    const Vec2 corners[4] = {{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
    const SDL_FPoint uvs[4] = {{1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 r = rotate(corners[i], cosA, sinA);
        quad[i] = {{center.x + r.x, center.y - r.y}, tint, uvs[i]};
    }
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, quad, 4, order, 6);
}

void SdlPainter::paintText(const TextItem& item, const Projection& projection) {
    float pixels = item.height * projection.scale(item.space);
    int rasterHeight = TextCache::rasterHeight(pixels);
    if (rasterHeight <= 0 || item.color.a <= 0.0f || item.text.empty()) return;
    const TextTexture& text = texts_.get(item.text, rasterHeight, item.weight);
    if (!text.texture || text.lineHeight <= 0) return;
    // Within half a pixel of the raster's size the text is copied unscaled: crisper, and the
    // software renderer's plain copy is much cheaper than a scaled one.
    float k = pixels / static_cast<float>(text.lineHeight);
    // Text wanted at 20.3 pixels from a line height of 20 is copied with k = 1; 30 pixels from the
    // same raster would scale by 1.5.
    if (std::fabs(pixels - static_cast<float>(text.lineHeight)) < 0.5f) k = 1.0f;
    float w = text.width * k;
    float h = text.height * k;
    Vec2 anchor = projection.toPixels(item.position, item.space);
    float left = item.align == TextAlign::Left ? anchor.x : item.align == TextAlign::Center ? anchor.x - w * 0.5f : anchor.x - w;
    // The position is rounded, so an unscaled copy lands on whole pixels and the casts below lose
    // nothing. The anchor marks the text's vertical middle.
    SDL_FRect dest{std::round(left), std::round(anchor.y - h * 0.5f), w, h};
    if (surfacePainter_ && k == 1.0f && !text.coverage.empty()) {
        reachSurface();
        PixelRect at{static_cast<int>(dest.x), static_cast<int>(dest.y), text.width, text.height};
        surfacePainter_->drawMask(text.coverage.data(), text.width, at, surfaceClip_, Color32::from(item.color));
        return;
    }
    SDL_Color tint = toSdl(item.color);
    flush();
    sdlQueued_ = true;
    // texts_ is not asked by colour, so one texture can serve several colours and is tinted per
    // copy.
    SDL_SetTextureColorMod(text.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(text.texture, tint.a);
    SDL_RenderCopyF(renderer_, text.texture, nullptr, &dest);
}

// Hands the batch to SDL as one draw call with the current clip and blend mode. An empty batch
// leaves sdlQueued_ alone.
void SdlPainter::flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        sdlQueued_ = true;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
