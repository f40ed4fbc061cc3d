#include "settings/OptionManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/MatchEvents.h"
#include "frame/StoredKeys.h"

namespace {
void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}
}  // namespace

void OptionManager::start() {
    setShown(GUI_OPJoy, false);
    showStored();
}

void OptionManager::onEnable() { showStored(); }

void OptionManager::showStored() {
    isJoyRight = engine::PlayerPrefs::GetInt(StoredKeys::JOY_LEFT) != 0;
    setShown(JoyRight, !isJoyRight);
    setShown(JoyLeft, isJoyRight);
    setShown(btnLeft, !isJoyRight);
    setShown(btnRight, isJoyRight);
}

void OptionManager::clickActiveLeft() { choose(false); }

void OptionManager::clickActiveRight() { choose(true); }

// Stores the side once and tells the match, whose controller (in a fight) applies it without
// a second write: the controller's joystickIsLeft is true for the right-hand layout.
void OptionManager::choose(bool right) {
    isJoyRight = right;
    setShown(JoyLeft, right);
    setShown(JoyRight, !right);
    setShown(btnLeft, !right);
    setShown(btnRight, right);
    engine::PlayerPrefs::SetInt(StoredKeys::JOY_LEFT, right ? 1 : 0);
    engine::PlayerPrefs::Save();
    MatchEvents::publish(engine(), match::JoystickSideChosen{right});
}

void OptionManager::clickOpJoy() { setShown(GUI_OPJoy, true); }

void OptionManager::clickBack() { setShown(GUI_OPJoy, false); }
