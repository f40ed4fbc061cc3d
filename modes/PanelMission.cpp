/*
 * Hands the start click to GUIManager, then hides the panel's own object.
 */
#include "modes/PanelMission.h"

#include "engine/core/GameObject.h"
#include "modes/GUIManager.h"

void PanelMission::clickStart() {
    if (GUIManager* gui = GUIManager::Instance.get()) gui->SkipMission();
    gameObject().setActive(false);
}
