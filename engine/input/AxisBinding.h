#pragma once
// Which keys and which gamepad stick drive a named axis. Keys are physical positions
// (scancodes), so WASD stays where it is on any keyboard layout.
#include <string>
#include <vector>

#include <SDL_scancode.h>

namespace engine {

enum class StickAxis { X, Y };

struct AxisBinding {
    std::string name;
    std::vector<SDL_Scancode> negativeKeys;
    std::vector<SDL_Scancode> positiveKeys;
    int gamepadSlot = 0;  // 0: the first gamepad, 1: the second
    StickAxis stickAxis = StickAxis::X;
};

// "Horizontal"/"Vertical": arrows, WASD, the first gamepad's left stick.
// "Horizontal2"/"Vertical2": I/J/K/L, keypad 8/4/5/6 (2 also down), the second gamepad.
std::vector<AxisBinding> defaultAxisBindings();

}  // namespace engine
