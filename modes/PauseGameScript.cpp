/*
 * Sets the pause panel's covers for the kind of fight and then closes the panel; the endless flag
 * taken in start decides whether later setStateBlock calls do anything.
 */
#include "modes/PauseGameScript.h"

#include "engine/core/GameObject.h"
#include "frame/MatchKind.h"
#include "frame/SceneRefs.h"

void PauseGameScript::awake() { Instance = this; }

void PauseGameScript::start() {
    // Without a MatchKind the fight counts as not endless.
    const MatchKind* match = MatchKind::of(engine());
    state = match && match->EndlessMode;
    setShown(panelBlockModeEndless, state);
    if (state) {
        for (const auto& cover : blockItem) setShown(cover, false);
    }
    gameObject().setActive(false);
}

void PauseGameScript::setStateBlock(bool a, bool b, bool c) {
    if (state) return;
    setShown(blockItem[0], a);
    setShown(blockItem[1], b);
    setShown(blockItem[2], c);
}
