#pragma once
// Which keys and gamepad buttons perform each player's actions. Keys are physical positions
// (scancodes), so WASD stays where it is on any keyboard layout. The keyboard is shared, so a
// key does one thing for one player; each player has a pad of their own, so a button is unique
// only among that player's bindings.
//
// As text (for the device store): one line per bound slot, "key 0 moveUp 1 W" or
// "button 1 confirm 0 a": the device, the player, the action, the slot, and SDL's name of the
// key or button. A text that does not read whole leaves the bindings as they were.
#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/ControlAction.h"

namespace engine {

enum class BindingDevice { Keyboard, Gamepad };

// One place a key or button can be bound.
struct BindingSlot {
    BindingDevice device = BindingDevice::Keyboard;
    int player = 0;
    ControlAction action = ControlAction::MoveUp;
    int slot = 0;
    bool operator==(const BindingSlot&) const = default;
};

// What binding asked for: done, or refused because another slot holds it (`holder`), or
// refused because the key or button or slot is not one.
struct BindResult {
    enum class Outcome { Bound, Taken, Invalid };
    Outcome outcome = Outcome::Invalid;
    std::optional<BindingSlot> holder;
};

class ControlBindings {
public:
    // Nothing bound.
    ControlBindings();
    // P1: WASD and the arrows, Escape, Return; P2: IJKL and the keypad, Backspace, keypad
    // Enter. Each pad: the D-pad, B or Start, A.
    static ControlBindings defaults();

    SDL_Scancode key(int player, ControlAction action, int slot) const;
    SDL_GameControllerButton button(int player, ControlAction action, int slot) const;
    // SDL's name of what the slot holds; empty when nothing is bound there.
    std::string nameAt(const BindingSlot& at) const;

    // The slot holding the key (any player) or the player's button; none when it is free.
    std::optional<BindingSlot> holderOfKey(SDL_Scancode key) const;
    std::optional<BindingSlot> holderOfButton(int player, SDL_GameControllerButton button) const;

    // Puts the key or button into the slot. A key or button held by another slot is refused
    // (the bindings stay as they were); binding what the slot already holds is done.
    BindResult bindKey(const BindingSlot& at, SDL_Scancode key);
    BindResult bindButton(const BindingSlot& at, SDL_GameControllerButton button);
    // Leaves the slot empty.
    void clear(const BindingSlot& at);

    // The actions' keys held now, or buttons held on the player's pad, read by the callbacks.
    template <class Held>
    bool anyKey(int player, ControlAction action, Held held) const {
        for (int s = 0; s < kBindingSlots; ++s) {
            SDL_Scancode k = key(player, action, s);
            if (k != SDL_SCANCODE_UNKNOWN && held(k)) return true;
        }
        return false;
    }
    template <class Held>
    bool anyButton(int player, ControlAction action, Held held) const {
        for (int s = 0; s < kBindingSlots; ++s) {
            SDL_GameControllerButton b = button(player, action, s);
            if (b != SDL_CONTROLLER_BUTTON_INVALID && held(b)) return true;
        }
        return false;
    }

    std::string toText() const;
    // False (nothing changed) when a line is not one of toText()'s lines, or when two slots
    // would hold one key.
    bool readText(std::string_view text);

    bool operator==(const ControlBindings&) const = default;

    static bool validSlot(const BindingSlot& at);

private:
    using Keys = std::array<std::array<std::array<SDL_Scancode, kBindingSlots>, kControlActions.size()>, kControlPlayers>;
    using Buttons =
        std::array<std::array<std::array<SDL_GameControllerButton, kBindingSlots>, kControlActions.size()>, kControlPlayers>;
    SDL_Scancode& keyRef(const BindingSlot& at);
    SDL_GameControllerButton& buttonRef(const BindingSlot& at);

    Keys keys_{};
    Buttons buttons_{};
};

}  // namespace engine
