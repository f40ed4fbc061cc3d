#pragma once
// Sprite textures by resource name, loaded with SDL2_image on first use from the folder given,
// or the resource root when none is: "fighters/head" is found as <folder>/fighters/head.png
// (or the name as given).
// A missing texture is logged once and reads as absent; the painter draws it magenta.
#include <cstddef>
#include <filesystem>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureStore {
public:
    TextureStore(SDL_Renderer* renderer, std::filesystem::path folder);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Null when the texture cannot be loaded.
    SDL_Texture* find(const std::string& name);
    // Frees every loaded texture (the device is short of memory); they load again when drawn.
    // Names known to be missing stay known, so they are not logged again.
    void clear();
    std::size_t loadedCount() const;
    const std::filesystem::path& folder() const { return folder_; }

private:
    SDL_Texture* load(const std::string& name);

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::unordered_map<std::string, SDL_Texture*> textures_;  // null entries: known missing
};

}  // namespace engine
