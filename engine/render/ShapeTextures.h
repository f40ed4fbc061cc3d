#pragma once
// Rounded shapes (rounded boxes, circles, capsules) rasterised once per size into coverage
// masks, and on demand into white textures with the coverage as alpha, tinted when drawn: a
// software renderer copies such a texture far faster than it fills a translucent fan
// triangle by triangle, and the edges come out smooth. Sizes are whole pixels and radii quarter pixels; the least
// recently used entries go once the cache holds too many or too many pixels.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct ShapeTextureKey {
    int width = 0;
    int height = 0;
    int quarterRadius = 0;  // the corner radius in quarter pixels
    bool operator==(const ShapeTextureKey&) const = default;
};

struct ShapeTextureKeyHash {
    std::size_t operator()(const ShapeTextureKey& k) const {
        std::size_t h = std::hash<int>()(k.width);
        h = h * 1000003u ^ std::hash<int>()(k.height);
        return h * 1000003u ^ std::hash<int>()(k.quarterRadius);
    }
};

class ShapeTextures {
public:
    static constexpr int kMaxSide = 512;  // bigger shapes are not cached whole
    // Rounded shapes up to this many pixels across are drawn from one mask of their size
    // (curves exact to a quarter pixel); bigger ones from a disc cut into four corners around
    // plain rectangles, so resizing a panel never rasterises a panel-sized mask.
    static constexpr float kWholeSide = 96.0f;

    explicit ShapeTextures(SDL_Renderer* renderer, std::size_t capacity = 512,
                           std::size_t pixelBudget = 4u * 1024u * 1024u);
    ~ShapeTextures();
    ShapeTextures(const ShapeTextures&) = delete;
    ShapeTextures& operator=(const ShapeTextures&) = delete;

    // The key of a box of this size in pixels (rounded to whole ones) with this corner radius;
    // the radius is clamped to half the shorter rounded side.
    static ShapeTextureKey keyFor(float width, float height, float radius);
    // The coverage mask for a key (key.width bytes a row), made on first use; null when the
    // key is empty or too big.
    const std::vector<std::uint8_t>* mask(const ShapeTextureKey& key);
    // The mask as a texture; null as above, or when SDL cannot make it.
    SDL_Texture* texture(const ShapeTextureKey& key);

    std::size_t size() const { return entries_.size(); }
    // Frees every mask and texture; the next use makes them again.
    void clear();
    // Textures rasterised since the cache was made.
    std::size_t rasterCount() const { return rasterCount_; }

private:
    struct Entry {
        ShapeTextureKey key;
        std::vector<std::uint8_t> coverage;
        SDL_Texture* texture = nullptr;
    };
    Entry* entry(const ShapeTextureKey& key);
    SDL_Texture* makeTexture(const Entry& e);
    void evictOldest();
    static std::size_t pixels(const ShapeTextureKey& key);

    SDL_Renderer* renderer_;
    std::size_t capacity_;
    std::size_t pixelBudget_;
    std::size_t pixelsHeld_ = 0;
    std::size_t rasterCount_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<ShapeTextureKey, std::list<Entry>::iterator, ShapeTextureKeyHash> index_;
    std::vector<std::uint32_t> argb_;
};

}  // namespace engine
