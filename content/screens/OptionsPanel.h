#pragma once
// The options panel "OptionsPanel": the music, sound and vibration switches ("btnMusic",
// "btnSound", "btnVibration"), the joystick side ("btnJoySideLeft", "btnJoySideRight"), the
// language "btnLanguage", "btnOptionsControls", which swaps the panel for the controls page
// "ControlsPanel" until its Back, and "btnOptionsBack", which hides the panel and then calls
// `onBack`. The menu's copy also has the game-speed row "GameSpeed": the slider
// "sldGameSpeed" and its label "txtGameSpeed".
#include <functional>

namespace engine {
class GameObject;
}

namespace screens {

engine::GameObject* buildOptionsPanel(engine::GameObject* canvas, std::function<void()> onBack,
                                      bool withGameSpeed = false);

}  // namespace screens
