/*
 * Turns a menu choice into a running level in two stages. startLevelFromMenu() first checks the
 * scene name, so a refused choice leaves the menu and RAMMode untouched. The routine then fills
 * RAMMode before its wait, so the values are in place when the new scene's GUIManager reads them
 * in start().
 */
#include "modes/LevelLaunch.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "frame/FirstRun.h"
#include "frame/RAMMode.h"
#include "frame/Vocabulary.h"
#include "modes/SelectModeManager.h"
#include "modes/StartManager.h"
#include "settings/MusicManager.h"

namespace {
// The choice and the scene name are taken by value because the routine outlives the call that
// starts it.
engine::Routine delayStartLevel(engine::Engine& engine, LevelChoice choice, std::string scene) {
    if (MusicManager* music = MusicManager::Instance.get()) music->stopMusic();
    RAMMode::nameMode = choice.modeKey;
    RAMMode::nameLevel = std::to_string(choice.level);
    const SelectModeManager* modes = SelectModeManager::Instance.get();
    // Stays empty without a mode list; GUIManager::unlockNextMode() then opens no further mode.
    RAMMode::keyModeNext = modes ? modes->GetKeyNextMode(choice.modeKey) : std::string();
    RAMMode::replay = choice.replay;
    CopyGameSpeed();
    co_await engine::WaitForSecondsRealtime{kLevelStartDelay};
    engine.loadScene(scene);
}
}  // namespace

bool startLevelFromMenu(engine::Component& owner, LevelChoice choice, std::string_view who) {
    std::string scene = sceneNames::level(choice.modeKey, choice.level);
    engine::Engine& engine = owner.engine();
    if (!engine.scenes().find(scene)) {
        engine::Log::error(std::string(who) + ": there is no scene \"" + scene +
                           "\" to start; the menu stays open");
        return false;
    }
    if (StartManager* menu = StartManager::Instance.get()) {
        menu->offAll();
        menu->fade_LoadOut(kLevelStartFade);
    }
    owner.startCoroutine(delayStartLevel(engine, std::move(choice), std::move(scene)));
    return true;
}
