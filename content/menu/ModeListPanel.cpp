/*
 * Builds only the mode list's full-size root and its three components; the cards are not made
 * here, and SelectModeManager just receives RAMMode's descriptions as its source of modes.
 */
#include "content/menu/ModeListPanel.h"

#include "content/screens/ScreenKit.h"
#include "economy/AutoTakeTotalStar.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/RAMMode.h"
#include "modes/SelectModeManager.h"
#include "modes/SelectModeScript.h"

using engine::GameObject;

GameObject* buildModeListPanel(GameObject* canvas) {
    GameObject* root = screens::filled(canvas, "GUISelectMode");
    auto* manager = root->addComponent<SelectModeManager>();
    manager->modeINFO = RAMMode::MODEINFOS;
    root->addComponent<SelectModeScript>();
    root->addComponent<AutoTakeTotalStar>();
    return root;
}
