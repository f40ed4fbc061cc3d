#include "content/Scenes.h"

#include "content/ArenaScenes.h"
#include "content/FightScene.h"
#include "content/SandboxScenes.h"
#include "content/UiGallery.h"
#include "engine/core/Engine.h"
#include "frame/Vocabulary.h"

namespace {
// The main menu's screens come with the menu itself; until then the scene holds only its
// root so that build index 0 exists and can be loaded.
void buildMainMenu(engine::Engine& engine) { engine.createObject("MainMenu"); }
}  // namespace

void registerScenes(engine::Engine& engine) {
    engine.scenes().add(std::string(sceneNames::MainMenu), buildMainMenu);
    engine.scenes().add("Arena", buildArenaScene);
    engine.scenes().add("Arena2P", buildArena2PScene);
    engine.scenes().add("Sandbox", buildSandboxScene);
    engine.scenes().add("Sandbox3", buildSandbox3Scene);
    engine.scenes().add("Fight", buildFightScene);
    engine.scenes().add("UiGallery", buildUiGalleryScene);
}
