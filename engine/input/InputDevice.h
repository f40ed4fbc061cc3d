#pragma once
// The kinds of device a player drives the game with. The input system remembers the one that
// was used last, so screens can show the controls of the device in hand.
#include <optional>
#include <string_view>

namespace engine {

enum class InputDevice { Touch, Keyboard, Gamepad };

// "touch", "keyboard", "gamepad": the names reports and scripts use.
std::string_view inputDeviceName(InputDevice device);
std::optional<InputDevice> inputDeviceNamed(std::string_view name);

}  // namespace engine
