/*
 * Builds the table InputSystem starts with; the first key list of an entry pulls its axis towards
 * -1 and the second towards +1, and the number after them picks the gamepad slot.
 */
#include "engine/input/AxisBinding.h"

namespace engine {

std::vector<AxisBinding> defaultAxisBindings() {
    return {
        {"Horizontal", {SDL_SCANCODE_LEFT, SDL_SCANCODE_A}, {SDL_SCANCODE_RIGHT, SDL_SCANCODE_D}, 0, StickAxis::X},
        {"Vertical", {SDL_SCANCODE_DOWN, SDL_SCANCODE_S}, {SDL_SCANCODE_UP, SDL_SCANCODE_W}, 0, StickAxis::Y},
        {"Horizontal2", {SDL_SCANCODE_J, SDL_SCANCODE_KP_4}, {SDL_SCANCODE_L, SDL_SCANCODE_KP_6}, 1, StickAxis::X},
        {"Vertical2",
         {SDL_SCANCODE_K, SDL_SCANCODE_KP_5, SDL_SCANCODE_KP_2},
         {SDL_SCANCODE_I, SDL_SCANCODE_KP_8},
         1,
         StickAxis::Y},
    };
}

}  // namespace engine
