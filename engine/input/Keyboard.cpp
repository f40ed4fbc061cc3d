/*
 * Keeps held keys apart from presses: held state changes at once, while presses collect in pending
 * lists, by name and by position, until beginFrame turns them into the current frame's. They last
 * until the next beginFrame or dropFramePresses.
 */
#include "engine/input/Keyboard.h"

#include <algorithm>
#include <cctype>

#include <SDL_keyboard.h>

namespace engine {

void Keyboard::setHeld(SDL_Scancode key, bool held) {
    // The code indexes held_ directly, so the range check keeps the write inside the array and
    // ignores unknown keys.
    if (key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES) held_[key] = held;
}

bool Keyboard::held(SDL_Scancode key) const {
    return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES && held_[key];
}

void Keyboard::releaseAll() { held_.fill(false); }

void Keyboard::press(std::string_view name) {
    std::string key = normalizeName(name);
    if (key.empty()) return;
    // A name SDL has no position for, such as "gamepad a", still goes down by name.
    SDL_Scancode code = SDL_GetScancodeFromName(key.c_str());
    if (code != SDL_SCANCODE_UNKNOWN) pressCode(code);
    pending_.push_back(std::move(key));
}

// By name only: the event's own position is pressed with it (see InputSystem).
void Keyboard::press(SDL_Keycode key) {
    std::string name = normalizeName(SDL_GetKeyName(key));
    if (!name.empty()) pending_.push_back(std::move(name));
}

void Keyboard::pressCode(SDL_Scancode key) {
    if (key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES) pendingCodes_.push_back(key);
}

bool Keyboard::downCode(SDL_Scancode key) const {
    return std::find(thisFrameCodes_.begin(), thisFrameCodes_.end(), key) != thisFrameCodes_.end();
}

SDL_Scancode Keyboard::firstDownCode() const {
    return thisFrameCodes_.empty() ? SDL_SCANCODE_UNKNOWN : thisFrameCodes_.front();
}

void Keyboard::dropFramePresses() {
    thisFrame_.clear();
    thisFrameCodes_.clear();
}

bool Keyboard::down(std::string_view name) const {
    std::string key = normalizeName(name);
    return std::find(thisFrame_.begin(), thisFrame_.end(), key) != thisFrame_.end();
}

void Keyboard::beginFrame() {
    // Swapping and then clearing drops the old frame's presses and reuses their storage.
    thisFrame_.swap(pending_);
    pending_.clear();
    thisFrameCodes_.swap(pendingCodes_);
    pendingCodes_.clear();
}

std::string Keyboard::normalizeName(std::string_view name) {
    std::string out(name);
    // The cast matters: tolower is undefined for negative values, which bytes of non-ASCII names
    // can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace engine
