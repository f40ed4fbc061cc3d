/*
 * Builds the four default axes as two horizontal and vertical pairs, the second pair reading
 * player and pad slot 1.
 */
#include "engine/input/AxisBinding.h"

namespace engine {

std::vector<AxisBinding> defaultAxisBindings() {
    using A = ControlAction;
    return {
        {"Horizontal", A::MoveLeft, A::MoveRight, 0, StickAxis::X},
        {"Vertical", A::MoveDown, A::MoveUp, 0, StickAxis::Y},
        {"Horizontal2", A::MoveLeft, A::MoveRight, 1, StickAxis::X},
        {"Vertical2", A::MoveDown, A::MoveUp, 1, StickAxis::Y},
    };
}

}  // namespace engine
