// The options over the title: the shared options panel with the game-speed row; its back
// button returns to the title.
#include "content/menu/StartAction.h"
#include "content/menu/MenuPanels.h"
#include "content/screens/OptionsPanel.h"
#include "engine/core/GameObject.h"

engine::GameObject* buildMenuOptionsPanel(engine::GameObject* canvas) {
    engine::GameObject* panel =
        screens::buildOptionsPanel(canvas, menu::startAction(&StartManager::click_Back_Options), true);
    panel->setName("GUIOptions");
    return panel;
}
