#pragma once
// Which player's actions and which gamepad stick drive a named axis. The keys and pad buttons
// of the actions come from the player's ControlBindings, so a new binding steers at once.
#include <string>
#include <vector>

#include "engine/input/ControlAction.h"

namespace engine {

enum class StickAxis { X, Y };

struct AxisBinding {
    std::string name;
    ControlAction negative = ControlAction::MoveLeft;
    ControlAction positive = ControlAction::MoveRight;
    int player = 0;  // also the gamepad slot: 0 the first pad, 1 the second
    StickAxis stickAxis = StickAxis::X;
};

// "Horizontal"/"Vertical": the first player's moves and the first gamepad's left stick.
// "Horizontal2"/"Vertical2": the second player's and the second gamepad's.
std::vector<AxisBinding> defaultAxisBindings();

}  // namespace engine
