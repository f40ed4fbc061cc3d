// Sprite textures are read from the resource root, as every other file the game reads, unless
// the painter is given a folder of its own.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Resources.h"
#include "tests/render/RenderScene.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using testing_support::RenderScene;

namespace {

TEST(TextureRoot, TexturesComeFromTheResourceRoot) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "fx");
    SDL_Surface* dot = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(dot, nullptr, SDL_MapRGBA(dot->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(dot, (folder.path() / "fx" / "dot.png").c_str()), 0);
    SDL_FreeSurface(dot);
    std::filesystem::path saved = Resources::root();
    Resources::setRoot(folder.path());
    {
        RenderScene scene;
        auto* sprite = scene.sprite("dot", {0.0f, 0.0f}, {2.0f, 2.0f}, {255, 255, 255, 255}, ShapeKind::Texture);
        sprite->setTexture("fx/dot");
        scene.engine.runFrames(2);
        EXPECT_EQ(scene.at({0.0f, 0.0f}), testing_support::kGreen);
    }
    Resources::setRoot(saved);
}

}  // namespace
