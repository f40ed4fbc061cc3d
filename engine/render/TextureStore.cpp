/*
 * Keeps one SDL texture pointer per name for a renderer. find answers from the map and calls load
 * only for a name not in it, then stores the result, null included, so a failure is not retried.
 * The store owns the textures: pointers from find go stale at clear, and the store must be
 * destroyed before its renderer, which takes its textures with it.
 */
#include "engine/render/TextureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/ResourceRoot.h"

namespace engine {

TextureStore::TextureStore(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {}

TextureStore::~TextureStore() { clear(); }

void TextureStore::clear() {
    std::erase_if(textures_, [](const auto& entry) {
        if (entry.second) SDL_DestroyTexture(entry.second);
        return entry.second != nullptr;
    });
}

std::size_t TextureStore::loadedCount() const {
    return static_cast<std::size_t>(
        std::count_if(textures_.begin(), textures_.end(), [](const auto& entry) { return entry.second != nullptr; }));
}

SDL_Texture* TextureStore::find(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    SDL_Texture* texture = load(name);
    textures_.emplace(name, texture);
    return texture;
}

SDL_Texture* TextureStore::load(const std::string& name) {
    std::error_code ec;
    const std::filesystem::path folder = folder_.empty() ? ResourceRoot::get() : folder_;
    for (const std::filesystem::path& candidate : {folder / (name + ".png"), folder / name}) {
        // With the error_code overload a failed check reads as false instead of throwing, so the
        // next candidate is still tried.
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        SDL_Surface* surface = IMG_Load(candidate.c_str());
        if (!surface) {
            Log::warning("Texture '" + name + "' could not be read from " + candidate.string() + ": " + IMG_GetError());
            // A file that exists but cannot be decoded ends the search; the name without ".png" is
            // not tried after it.
            return nullptr;
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        // The texture has its own copy of the pixels, so the surface goes whether or not creation
        // worked.
        SDL_FreeSurface(surface);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    }
    Log::warning("Texture '" + name + "' not found in " + folder.string() + "; drawing it magenta.");
    return nullptr;
}

}  // namespace engine
