/*
 * Keeps two tables, keys and buttons, indexed by player, action and slot, and translates them to
 * and from text. Lookups check the slot first and answer with SDL's "nothing" value when it is out
 * of range. Binding checks the input, then searches for another holder, and only then writes,
 * which keeps a key unique across both players and a button unique within one player. Reading text
 * goes through the same binding calls, so stored bindings meet the same rules.
 */
#include "engine/input/ControlBindings.h"

#include <charconv>
#include <vector>

#include <SDL_keyboard.h>

namespace engine {
namespace {

constexpr std::string_view kKeyWord = "key";
constexpr std::string_view kButtonWord = "button";

std::size_t index(ControlAction action) { return static_cast<std::size_t>(action); }

// Accepts a whole number from 0 up to but not including `below`. The end check refuses trailing
// characters: with a limit of 2, "1" gives 1, while "2", "1x" and an empty text give nothing.
std::optional<int> smallNumber(std::string_view text, int below) {
    int n = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || n < 0 || n >= below) return std::nullopt;
    return n;
}

// The next word of `rest` (up to a space), taken off it.
std::string_view word(std::string_view& rest) {
    // Only one space is taken off, so two in a row yield an empty word next time, which the number
    // and action parsers refuse. Without a space the whole rest is the word.
    std::size_t space = rest.find(' ');
    std::string_view w = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    return w;
}

}  // namespace

// Zeroed keys already mean SDL_SCANCODE_UNKNOWN, but button value 0 is the A button, so the button
// table has to be filled with the invalid value explicitly.
ControlBindings::ControlBindings() {
    for (auto& player : buttons_) {
        for (auto& action : player) action.fill(SDL_CONTROLLER_BUTTON_INVALID);
    }
}

// The device isn't checked here; the bind functions do that themselves. A negative action turns
// into a huge unsigned index and fails the last comparison.
bool ControlBindings::validSlot(const BindingSlot& at) {
    return at.player >= 0 && at.player < kControlPlayers && at.slot >= 0 && at.slot < kBindingSlots &&
           index(at.action) < kControlActions.size();
}

ControlBindings ControlBindings::defaults() {
    ControlBindings b;
    using A = ControlAction;
    struct KeyRow {
        int player;
        A action;
        SDL_Scancode first;
        SDL_Scancode second;
    };
    const KeyRow keys[] = {
        {0, A::MoveUp, SDL_SCANCODE_W, SDL_SCANCODE_UP},
        {0, A::MoveDown, SDL_SCANCODE_S, SDL_SCANCODE_DOWN},
        {0, A::MoveLeft, SDL_SCANCODE_A, SDL_SCANCODE_LEFT},
        {0, A::MoveRight, SDL_SCANCODE_D, SDL_SCANCODE_RIGHT},
        {0, A::Back, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_UNKNOWN},
        {0, A::Confirm, SDL_SCANCODE_RETURN, SDL_SCANCODE_UNKNOWN},
        {1, A::MoveUp, SDL_SCANCODE_I, SDL_SCANCODE_KP_8},
        {1, A::MoveDown, SDL_SCANCODE_K, SDL_SCANCODE_KP_5},
        {1, A::MoveLeft, SDL_SCANCODE_J, SDL_SCANCODE_KP_4},
        {1, A::MoveRight, SDL_SCANCODE_L, SDL_SCANCODE_KP_6},
        {1, A::Back, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_UNKNOWN},
        {1, A::Confirm, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_UNKNOWN},
    };
    // Rows are written straight into the table without bindKey()'s search for another holder, so
    // the list above must not name a key twice. SDL_SCANCODE_UNKNOWN may repeat, as it marks an
    // empty slot.
    for (const KeyRow& row : keys) {
        b.keys_[row.player][index(row.action)] = {row.first, row.second};
    }
    for (int player = 0; player < kControlPlayers; ++player) {
        auto& pad = b.buttons_[player];
        // Where only slot 0 is set, slot 1 keeps the invalid value from the constructor and stays
        // free for a second button.
        pad[index(A::MoveUp)][0] = SDL_CONTROLLER_BUTTON_DPAD_UP;
        pad[index(A::MoveDown)][0] = SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        pad[index(A::MoveLeft)][0] = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        pad[index(A::MoveRight)][0] = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        pad[index(A::Back)] = {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_START};
        pad[index(A::Confirm)][0] = SDL_CONTROLLER_BUTTON_A;
    }
    return b;
}

SDL_Scancode ControlBindings::key(int player, ControlAction action, int slot) const {
    BindingSlot at{BindingDevice::Keyboard, player, action, slot};
    return validSlot(at) ? keys_[player][index(action)][slot] : SDL_SCANCODE_UNKNOWN;
}

SDL_GameControllerButton ControlBindings::button(int player, ControlAction action, int slot) const {
    BindingSlot at{BindingDevice::Gamepad, player, action, slot};
    return validSlot(at) ? buttons_[player][index(action)][slot] : SDL_CONTROLLER_BUTTON_INVALID;
}

// An out-of-range slot also gives an empty name, because key() and button() return their "nothing"
// values for it.
std::string ControlBindings::nameAt(const BindingSlot& at) const {
    if (at.device == BindingDevice::Keyboard) {
        SDL_Scancode k = key(at.player, at.action, at.slot);
        return k == SDL_SCANCODE_UNKNOWN ? std::string() : std::string(SDL_GetScancodeName(k));
    }
    SDL_GameControllerButton b = button(at.player, at.action, at.slot);
    const char* name = b == SDL_CONTROLLER_BUTTON_INVALID ? nullptr : SDL_GameControllerGetStringForButton(b);
    return name ? std::string(name) : std::string();
}

std::optional<BindingSlot> ControlBindings::holderOfKey(SDL_Scancode k) const {
    // Without this check, the first empty slot would be reported as the holder of "no key".
    if (k == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    for (int player = 0; player < kControlPlayers; ++player) {
        for (ControlAction action : kControlActions) {
            for (int s = 0; s < kBindingSlots; ++s) {
                if (key(player, action, s) == k) return BindingSlot{BindingDevice::Keyboard, player, action, s};
            }
        }
    }
    return std::nullopt;
}

// Searches a single player's pad, so both players may bind the same button. A player out of range
// finds nothing, since button() then never returns a real button.
std::optional<BindingSlot> ControlBindings::holderOfButton(int player, SDL_GameControllerButton b) const {
    if (b == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
    for (ControlAction action : kControlActions) {
        for (int s = 0; s < kBindingSlots; ++s) {
            if (button(player, action, s) == b) return BindingSlot{BindingDevice::Gamepad, player, action, s};
        }
    }
    return std::nullopt;
}

BindResult ControlBindings::bindKey(const BindingSlot& at, SDL_Scancode k) {
    // A key SDL has no name for could not be stored or shown.
    if (at.device != BindingDevice::Keyboard || !validSlot(at) || k <= SDL_SCANCODE_UNKNOWN || k >= SDL_NUM_SCANCODES ||
        *SDL_GetScancodeName(k) == '\0') {
        return {};
    }
    // Finding the key in the target slot itself isn't a conflict, so binding it there again
    // succeeds. Otherwise the holder goes back to the caller and nothing is written; moving a key
    // takes a clear() of the old slot first.
    if (std::optional<BindingSlot> holder = holderOfKey(k); holder && *holder != at) {
        return {BindResult::Outcome::Taken, holder};
    }
    keyRef(at) = k;
    return {BindResult::Outcome::Bound, std::nullopt};
}

BindResult ControlBindings::bindButton(const BindingSlot& at, SDL_GameControllerButton b) {
    if (at.device != BindingDevice::Gamepad || !validSlot(at) || b <= SDL_CONTROLLER_BUTTON_INVALID ||
        b >= SDL_CONTROLLER_BUTTON_MAX) {
        return {};
    }
    // The search covers the target's player only: button A on player 0 doesn't block button A on
    // player 1.
    if (std::optional<BindingSlot> holder = holderOfButton(at.player, b); holder && *holder != at) {
        return {BindResult::Outcome::Taken, holder};
    }
    buttonRef(at) = b;
    return {BindResult::Outcome::Bound, std::nullopt};
}

void ControlBindings::clear(const BindingSlot& at) {
    if (!validSlot(at)) return;
    if (at.device == BindingDevice::Keyboard) {
        keyRef(at) = SDL_SCANCODE_UNKNOWN;
    } else {
        buttonRef(at) = SDL_CONTROLLER_BUTTON_INVALID;
    }
}

// Neither this nor buttonRef() checks its indices, so callers must pass validSlot() first.
SDL_Scancode& ControlBindings::keyRef(const BindingSlot& at) { return keys_[at.player][index(at.action)][at.slot]; }

SDL_GameControllerButton& ControlBindings::buttonRef(const BindingSlot& at) {
    return buttons_[at.player][index(at.action)][at.slot];
}

// Writes in a fixed order of device, player, action and slot, so equal bindings give equal text.
// Empty slots are left out, and reading the text back leaves them unbound.
std::string ControlBindings::toText() const {
    std::string out;
    for (BindingDevice device : {BindingDevice::Keyboard, BindingDevice::Gamepad}) {
        for (int player = 0; player < kControlPlayers; ++player) {
            for (ControlAction action : kControlActions) {
                for (int s = 0; s < kBindingSlots; ++s) {
                    BindingSlot at{device, player, action, s};
                    std::string name = nameAt(at);
                    if (name.empty()) continue;
                    out += device == BindingDevice::Keyboard ? kKeyWord : kButtonWord;
                    out += ' ' + std::to_string(player) + ' ' + std::string(controlActionName(action)) + ' ' +
                           std::to_string(s) + ' ' + name + '\n';
                }
            }
        }
    }
    return out;
}

// Fills a separate object that starts with nothing bound and copies it over only after the last
// line succeeds, so a failure midway changes nothing. Slots the text doesn't mention end up empty
// rather than at their defaults, and an empty text succeeds with everything unbound.
bool ControlBindings::readText(std::string_view text) {
    ControlBindings read;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view rest = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (rest.empty()) continue;
        // Each word() call shortens `rest`, so these statements must keep the order of the fields.
        // What remains is the name, spaces included: "key 0 moveUp 1 Keypad 8" leaves "Keypad 8".
        std::string_view kind = word(rest);
        std::optional<int> player = smallNumber(word(rest), kControlPlayers);
        std::optional<ControlAction> action = controlActionNamed(word(rest));
        std::optional<int> slot = smallNumber(word(rest), kBindingSlots);
        if (!player || !action || !slot || rest.empty()) return false;
        std::string name(rest);
        // Starts out as Invalid, so a line whose first word is neither device fails the outcome
        // check below.
        BindResult result;
        if (kind == kKeyWord) {
            result = read.bindKey({BindingDevice::Keyboard, *player, *action, *slot}, SDL_GetScancodeFromName(name.c_str()));
        } else if (kind == kButtonWord) {
            result = read.bindButton({BindingDevice::Gamepad, *player, *action, *slot},
                                     SDL_GameControllerGetButtonFromString(name.c_str()));
        }
        // Also catches names SDL doesn't know and a key already bound by an earlier line, which
        // comes back as Taken.
        if (result.outcome != BindResult::Outcome::Bound) return false;
    }
    *this = read;
    return true;
}

}  // namespace engine
