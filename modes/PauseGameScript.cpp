/*
 * Closes the panel at start, then passes three flags on to the booster covers, unless start found
 * the endless mode.
 */
#include "modes/PauseGameScript.h"

#include "engine/core/GameObject.h"
#include "frame/SceneRefs.h"
#include "modes/GUIManager.h"

void PauseGameScript::awake() { Instance = this; }

void PauseGameScript::start() {
    GUIManager* controller = GUIManager::Instance.get();
    state = controller && controller->EndlessMode;
    setShown(panelBlockModeEndless, state);
    if (state) {
        for (const auto& cover : blockItem) setShown(cover, false);
    }
    gameObject().setActive(false);
}

void PauseGameScript::setStateBlock(bool a, bool b, bool c) {
    // start has already hidden the covers in this mode, and returning here keeps them hidden.
    if (state) return;
    setShown(blockItem[0], a);
    setShown(blockItem[1], b);
    setShown(blockItem[2], c);
}
