#pragma once
// The options panel "OptionsPanel", in two pages under the tabs "btnTabSoundPlay" and
// "btnTabFightView". "PageSoundPlay": the music, sound and vibration switches ("btnMusic",
// "btnSound", "btnVibration") and the joystick side ("btnJoySideLeft", "btnJoySideRight"); the
// menu's copy also has the game-speed row "GameSpeed": the slider "sldGameSpeed" and its label
// "txtGameSpeed". "PageFightView": slow motion ("btnSlowEveryHit", "btnSlowKillsOnly",
// "btnSlowOff"), "btnReduceMotion" and "btnColourBlind". "btnTabControls" shows "PageControls":
// the language "btnLanguage" and "btnOptionsControls", which swaps the panel for the controls
// page "ControlsPanel" until its Back. "btnOptionsBack" hides the panel and
// then calls `onBack`. A page holds five rows: the first page has one free row in a fight (the
// menu's game speed takes it there), the second two.
#include <functional>

namespace engine {
class GameObject;
}

namespace screens {

engine::GameObject* buildOptionsPanel(engine::GameObject* canvas, std::function<void()> onBack,
                                      bool withGameSpeed = false);

}  // namespace screens
