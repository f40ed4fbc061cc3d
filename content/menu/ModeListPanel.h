#pragma once
// The mode list of the main menu ("GUISelectMode"): one card per mode of RAMMode's mode
// descriptions, each with the mode's drawn picture, its name, its stars, and while locked a
// lock and the unlock button with the price; the cards page sideways with markers below;
// the back button returns to the hub; the coin balance stays in view.
//
// Card of mode <key>: "btnMode_<key>" opens its level list, "btnUnlock_<key>" buys it.
// Back: "btnBackModes".
namespace engine {
class GameObject;
}

engine::GameObject* buildModeListPanel(engine::GameObject* canvas);
