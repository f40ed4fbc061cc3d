/*
 * Reads a level's stored state from the preferences and turns it into stars, cover, mark and
 * button state. A press passes the mode key, level number and won flag to the installed call.
 */
#include "modes/ButtonLevel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "frame/LevelProgress.h"
#include "frame/SceneRefs.h"
#include "frame/StoredKeys.h"

void ButtonLevel::awake() { btnLevel = gameObject().getComponent<engine::Button>(); }

void ButtonLevel::_LoadInfo(int LEVEL, std::string keyT) {
    currentLevel = LEVEL;
    key = std::move(keyT);
    setLabel(txtInfo, std::to_string(LEVEL));
    levelCompleted = false;
    int stored = engine::PlayerPrefs::GetInt(StoredKeys::Level(key, LEVEL));
    setShown(markReachable, stored == LEVEL_REACHABLE);
    if (stored == LEVEL_LOCKED) {
        State_Stars(false);
        return;
    }
    levelCompleted = stored != LEVEL_REACHABLE;
    // This switches all three stars on, so the lighting call must come after it to turn the
    // unearned ones off.
    State_Stars(true);
    // A value above 3 that is not the reachable mark still shows as won: all three stars.
    setColorStars(levelCompleted ? stored : 0);
}

void ButtonLevel::State_Stars(bool state) {
    for (const auto& star : sprStar) {
        if (engine::Graphic* g = star.get()) g->setEnabled(state);
    }
    setShown(panelBlock, !state);
    setShown(starRow, state);
    if (engine::Button* button = btnLevel.get()) button->interactable = state;
}

void ButtonLevel::setColorStars(int index) {
    for (int j = 0; j < static_cast<int>(sprStar.size()); ++j) {
        // An index of 2 enables stars 0 and 1 and disables star 2; an index of 0 disables all
        // three.
        if (engine::Graphic* g = sprStar[j].get()) g->setEnabled(j + 1 <= index);
    }
}

void ButtonLevel::OnClickButton() {
    if (startLevel) startLevel({key, currentLevel, levelCompleted});
}
