/*
 * Finds the coverage mask or texture of a rounded shape through a list kept in order of use and a
 * hash map into it. Both kinds of request share one lookup, which rasterises the mask on a miss
 * after evicting from the back of the list. The texture is built from that mask only when first
 * asked for. Returned pointers last until a later lookup or a clear evicts their entry.
 */
#include "engine/render/ShapeTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/ShapeRaster.h"

namespace engine {

ShapeTextures::ShapeTextures(SDL_Renderer* renderer, std::size_t capacity, std::size_t pixelBudget)
    : renderer_(renderer), capacity_(std::max<std::size_t>(capacity, 1)), pixelBudget_(pixelBudget) {}

ShapeTextures::~ShapeTextures() { clear(); }

void ShapeTextures::clear() {
    while (!entries_.empty()) evictOldest();
}

ShapeTextureKey ShapeTextures::keyFor(float width, float height, float radius) {
    ShapeTextureKey key;
    key.width = static_cast<int>(std::lround(std::clamp(width, 0.0f, 1e6f)));
    key.height = static_cast<int>(std::lround(std::clamp(height, 0.0f, 1e6f)));
    float most = 0.5f * static_cast<float>(std::min(key.width, key.height));
    // Clamped against the rounded sides: 20.4 x 9.6 with radius 7 becomes 20 x 10, the radius
    // drops to 5 and is stored as 20.
    key.quarterRadius = static_cast<int>(std::lround(std::clamp(radius, 0.0f, most) * 4.0f));
    return key;
}

std::size_t ShapeTextures::pixels(const ShapeTextureKey& key) {
    return static_cast<std::size_t>(key.width) * static_cast<std::size_t>(key.height);
}

ShapeTextures::Entry* ShapeTextures::entry(const ShapeTextureKey& key) {
    if (key.width <= 0 || key.height <= 0 || key.width > kMaxSide || key.height > kMaxSide) return nullptr;
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing moves the node without copying it, so the iterators in the index stay valid.
        entries_.splice(entries_.begin(), entries_, it->second);
        return &*it->second;
    }
    // Room is made before inserting, so the new entry cannot evict itself; a mask over the whole
    // budget is still kept, alone.
    while (!entries_.empty() && (entries_.size() >= capacity_ || pixelsHeld_ + pixels(key) > pixelBudget_)) {
        evictOldest();
    }
    entries_.push_front({key, {}, nullptr});
    Entry& made = entries_.front();
    rasterRoundedBox(key.width, key.height, static_cast<float>(key.quarterRadius) * 0.25f, made.coverage);
    ++rasterCount_;
    index_.emplace(key, entries_.begin());
    pixelsHeld_ += pixels(key);
    return &made;
}

const std::vector<std::uint8_t>* ShapeTextures::mask(const ShapeTextureKey& key) {
    Entry* e = entry(key);
    return e ? &e->coverage : nullptr;
}

SDL_Texture* ShapeTextures::texture(const ShapeTextureKey& key) {
    Entry* e = entry(key);
    if (!e) return nullptr;
    // A failed creation leaves null here, so the next request tries again.
    if (!e->texture) e->texture = makeTexture(*e);
    return e->texture;
}

void ShapeTextures::evictOldest() {
    Entry& oldest = entries_.back();
    if (oldest.texture) SDL_DestroyTexture(oldest.texture);
    pixelsHeld_ -= pixels(oldest.key);
    // The key is read from the entry, so the index goes first.
    index_.erase(oldest.key);
    entries_.pop_back();
}

SDL_Texture* ShapeTextures::makeTexture(const Entry& e) {
    argb_.resize(e.coverage.size());
    for (std::size_t i = 0; i < e.coverage.size(); ++i) argb_[i] = (std::uint32_t{e.coverage[i]} << 24) | 0x00FFFFFFu;
    SDL_Texture* made =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, e.key.width, e.key.height);
    if (!made) return nullptr;
    if (SDL_UpdateTexture(made, nullptr, argb_.data(), e.key.width * 4) != 0) {
        SDL_DestroyTexture(made);
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return made;
}

}  // namespace engine
