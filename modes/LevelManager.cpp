/*
 * Fills the menu's level list for one mode, numbering the buttons from 1: with maxLevel 10, index
 * 9 becomes level 10 and shows, while index 10 is hidden.
 */
#include "modes/LevelManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "frame/SceneRefs.h"
#include "modes/ButtonLevel.h"
#include "settings/Localization1.h"

void LevelManager::awake() { Instance = this; }

void LevelManager::_setInfo(MODEINFO TEMP) {
    key = std::move(TEMP.keyMode);
    maxLevel = TEMP.maxLevel;
    nameUI = std::move(TEMP.nameUI);
    for (std::size_t i = 0; i < btnLevels.size(); ++i) {
        ButtonLevel* button = btnLevels[i].get();
        // An empty slot still uses up its level number.
        if (!button) continue;
        int level = static_cast<int>(i) + 1;
        button->_LoadInfo(level, key);
        button->gameObject().setActive(level <= maxLevel);
    }
    setLabel(Title, Localization1::Get(gameObject(), nameUI));
}
