#pragma once
// The controls page "ControlsPanel": the device tabs "btnControlsKeyboard" and
// "btnControlsGamepad", the player tabs "btnControlsPlayer1" and "btnControlsPlayer2", for
// each action its caption and two slot buttons "btnBind" + action name + slot ("btnBindmoveUp0",
// "btnBindconfirm1"), the message line "txtControlsMessage", "btnControlsDefaults" and
// "btnControlsBack", which hides the page and then calls `onBack`.
#include <functional>

namespace engine {
class GameObject;
}

namespace screens {

engine::GameObject* buildControlsPanel(engine::GameObject* canvas, std::function<void()> onBack);

}  // namespace screens
