/*
 * Runs the tutorial overlay by showing and hiding its two tip pages and storing which side the
 * joystick sits on. On start the stored side is read and then put through setJoyLeft or
 * setJoyRight, so the covers, the stored value and GUIManager agree from the beginning. Both ways
 * of closing hide the overlay first and then show the mission panel.
 */
#include "modes/TutorialManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "frame/SceneRefs.h"
#include "frame/StoredKeys.h"
#include "modes/GUIManager.h"

using engine::PlayerPrefs;

namespace {
void showMarker(const engine::Ref<engine::Image>& marker, engine::Color look) {
    if (engine::Image* image = marker.get()) image->color = look;
}
}  // namespace

void TutorialManager::start() {
    isJoyLeft = PlayerPrefs::GetInt(StoredKeys::JOY_LEFT) == 0;
    TipJoystick();
    if (isJoyLeft) {
        setJoyLeft();
    } else {
        setJoyRight();
    }
}

void TutorialManager::TipJoystick() {
    inTipJoy = true;
    setShown(joystickTip, true);
    setShown(ControlTip, false);
    showMarker(statusA, spr[0]);
    showMarker(statusB, spr[1]);
    setShown(btnNext, true);
}

void TutorialManager::TipControl() {
    inTipJoy = false;
    setShown(joystickTip, false);
    setShown(ControlTip, true);
    showMarker(statusA, spr[1]);
    showMarker(statusB, spr[0]);
    setShown(btnNext, false);
}

void TutorialManager::dragging() {
    if (inTipJoy) {
        TipControl();
    } else {
        TipJoystick();
    }
}

void TutorialManager::setJoyLeft() {
    isJoyLeft = true;
    // SendInfoToGUI, reached through this call, reads isJoyLeft and not the argument, so the field
    // must be set first.
    saveDateJoyLeft(true);
    setShown(panelBlockLeft, false);
    setShown(panelBlockRight, true);
}

void TutorialManager::setJoyRight() {
    isJoyLeft = false;
    saveDateJoyLeft(false);
    setShown(panelBlockLeft, true);
    setShown(panelBlockRight, false);
}

void TutorialManager::saveDateJoyLeft(bool state) {
    PlayerPrefs::SetInt(StoredKeys::JOY_LEFT, state ? 0 : 1);
    PlayerPrefs::Save();
    SendInfoToGUI();
}

void TutorialManager::SendInfoToGUI() {
    GUIManager* gui = GUIManager::Instance.get();
    // Without a GUIManager the choice is still kept, because the caller has saved it before this
    // point.
    if (!gui) return;
    gui->joystickIsLeft = !isJoyLeft;
    gui->setInfoJoy();
}

void TutorialManager::clickDone() {
    close();
    if (GUIManager* gui = GUIManager::Instance.get()) setShown(gui->MissionPanel, true);
}

void TutorialManager::NeverShowAgain() {
    // Destruction waits for the end of the frame, so the code after close() still runs on a live
    // object.
    close();
    PlayerPrefs::SetInt(StoredKeys::NEVERSHOWAGAIN, 1);
    PlayerPrefs::Save();
    if (GUIManager* gui = GUIManager::Instance.get()) setShown(gui->MissionPanel, true);
}

// Hidden at once, so the mission panel under it takes clicks in this same frame; the objects
// go at the end of the frame.
void TutorialManager::close() {
    gameObject().setActive(false);
    engine().destroy(&gameObject());
}
