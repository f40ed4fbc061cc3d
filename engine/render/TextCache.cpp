/*
 * Turns a text, line height and weight into a white texture plus a packed coverage copy, and keeps
 * the result under a string key built from all three. A hit moves the entry to the front of the
 * list; a miss evicts the back one when full, then rasterises. The returned reference lasts until
 * its entry is evicted or the cache is cleared.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"

namespace engine {

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(std::max<std::size_t>(capacity, 1)) {}

TextCache::~TextCache() { clear(); }

void TextCache::clear() {
    for (Entry& e : entries_) {
        if (e.value.texture) SDL_DestroyTexture(e.value.texture);
    }
    entries_.clear();
    index_.clear();
}

int TextCache::rasterHeight(float pixels) {
    // Written as a negation so that NaN also gives 0.
    if (!(pixels >= 1.0f)) return 0;
    // Exact pixels for small text, where a pixel shows; steps of 8 above; bigger text than
    // the top step is scaled up from it.
    if (pixels <= 48.0f) return static_cast<int>(std::lround(pixels));
    // 53 gives 7 steps, so 56; 300 gives 304, which is capped to 256.
    int stepped = static_cast<int>(std::lround(pixels / 8.0f)) * 8;
    return std::min(stepped, 256);
}

const TextTexture& TextCache::get(std::string_view utf8, int lineHeight, FontWeight weight) {
    std::string key;
    key.reserve(utf8.size() + 8);
    // The separator keeps digits that end the text apart from the height: "a1" at 2 and "a" at 12
    // get different keys.
    key.append(utf8).push_back('\x1f');
    key.append(std::to_string(lineHeight));
    if (weight == FontWeight::Bold) key.push_back('b');
    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->value;
    }
    if (entries_.size() >= capacity_) evictOldest();
    // Empty results are stored too, so a text that failed to rasterise is not tried again until
    // its entry goes.
    entries_.push_front({key, rasterise(utf8, lineHeight, weight)});
    index_.emplace(std::move(key), entries_.begin());
    return entries_.front().value;
}

void TextCache::evictOldest() {
    Entry& oldest = entries_.back();
    if (oldest.value.texture) SDL_DestroyTexture(oldest.value.texture);
    index_.erase(oldest.key);
    entries_.pop_back();
}

TextTexture TextCache::rasterise(std::string_view utf8, int lineHeight, FontWeight weight) {
    TextTexture out;
    if (utf8.empty() || lineHeight <= 0) return out;
    TTF_Font* face = fonts_.faceFor(weight);
    if (!face) return out;
    ++rasterCount_;
    out.lineHeight = fonts_.setLineHeight(face, lineHeight);
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    std::string text(utf8);
    const SDL_Color white{255, 255, 255, 255};
    // Wrapping at width 0 breaks only at the text's own line breaks.
    SDL_Surface* surface = text.find('\n') == std::string::npos
                               ? TTF_RenderUTF8_Blended(face, text.c_str(), white)
                               : TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), white, 0);
    if (!surface) return out;
    out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    out.width = surface->w;
    out.height = surface->h;
    // The shift below relies on alpha being the top byte, and a surface that needs locking cannot
    // be read directly.
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface)) {
        out.coverage.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
        for (int y = 0; y < surface->h; ++y) {
            // Rows are stepped by the pitch in bytes, which can exceed width * 4; the copy has no
            // such padding.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                    static_cast<std::ptrdiff_t>(y) * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                out.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w) + static_cast<std::size_t>(x)] =
                    static_cast<std::uint8_t>(row[x] >> 24);
            }
        }
    }
    // Freed only now, as both the texture and the coverage are made from its pixels.
    SDL_FreeSurface(surface);
    if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    return out;
}

}  // namespace engine
