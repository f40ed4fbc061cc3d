#pragma once
// Rasterised texts kept as textures, so a text drawn every frame is rasterised once. Texts
// are rasterised white and tinted when drawn, so colour and fade changes cost nothing;
// sizes are rounded to steps so a slow camera zoom does not rasterise every frame. The
// least recently used entries go once the cache is full.
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FontLibrary;

struct TextTexture {
    SDL_Texture* texture = nullptr;  // null: nothing to show (empty text or no font)
    int width = 0;
    int height = 0;
    int lineHeight = 0;  // of the size it was rasterised at
    // The glyphs' coverage, width bytes a row, for painters that blend into pixels
    // themselves; empty when the raster came in a format without alpha.
    std::vector<std::uint8_t> coverage;
};

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t capacity = 256);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture for `utf8` at about `lineHeight` pixels (a value from rasterHeight).
    const TextTexture& get(std::string_view utf8, int lineHeight, FontWeight weight = FontWeight::Regular);

    // The size a line of this many pixels is rasterised at; 0 when too small to show.
    static int rasterHeight(float pixels);

    // Frees every rasterised text (the device is short of memory); they are made again when drawn.
    void clear();

    std::size_t size() const { return entries_.size(); }
    std::size_t capacity() const { return capacity_; }
    // Texts rasterised since the cache was made.
    std::size_t rasterCount() const { return rasterCount_; }

private:
    struct Entry {
        std::string key;
        TextTexture value;
    };
    TextTexture rasterise(std::string_view utf8, int lineHeight, FontWeight weight);
    void evictOldest();

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::size_t capacity_;
    std::size_t rasterCount_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace engine
