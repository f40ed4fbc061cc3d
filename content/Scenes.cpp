/*
 * Fills the engine's scene list with pairs of a name and a builder function. The order of the
 * calls sets the build indices, so a scene inserted early shifts the ones after it. Nothing is
 * built here; a builder is only stored.
 */
#include "content/Scenes.h"

#include "content/ArenaScenes.h"
#include "content/EndlessScene.h"
#include "content/LevelScenes.h"
#include "content/OptionsScene.h"
#include "content/SandboxScenes.h"
#include "content/TwoPlayerScenes.h"
#include "content/UiGallery.h"
#include "content/menu/MenuScene.h"
#include "engine/core/Engine.h"
#include "frame/Vocabulary.h"

void registerScenes(engine::Engine& engine) {
    engine.scenes().add(std::string(sceneNames::MainMenu), buildMenuScene);
    engine.scenes().add("Arena", buildArenaScene);
    engine.scenes().add("Arena2P", buildArena2PScene);
    engine.scenes().add("Sandbox", buildSandboxScene);
    engine.scenes().add("Sandbox3", buildSandbox3Scene);
    // "Fight" keeps build index 5: three normal enemies, built from its level file.
    engine.scenes().add("Fight", [](engine::Engine& e) { buildLevelScene(e, "Fight"); });
    engine.scenes().add(std::string(sceneNames::TwoPlayer), buildTwoPlayerScene);
    engine.scenes().add(std::string(sceneNames::TwoPlayerBoxer), buildTwoPlayerBoxerScene);
    // Has to follow "Fight", which would otherwise lose its fixed index: this call adds only level
    // scenes not registered yet. The indices of the scenes below depend on how many it adds.
    registerLevelScenes(engine);
    engine.scenes().add("UiGallery", buildUiGalleryScene);
    engine.scenes().add("Options", buildOptionsScene);
    engine.scenes().add("Armory", buildArmoryScene);
    engine.scenes().add(std::string(sceneNames::EndlessMode), buildEndlessScene);
}
