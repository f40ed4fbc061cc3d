/*
 * Keeps two separate views of the keys: held state by scancode, changed at once, and presses by
 * name, gathered in pending_ until beginFrame() makes them readable for one frame. Names are
 * lowercased both when pressed and when asked for, so "Space" and "space" match.
 */
#include "engine/input/Keyboard.h"

#include <algorithm>
#include <cctype>

#include <SDL_keyboard.h>

namespace engine {

void Keyboard::setHeld(SDL_Scancode key, bool held) {
    if (key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES) held_[key] = held;
}

bool Keyboard::held(SDL_Scancode key) const {
    return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES && held_[key];
}

void Keyboard::releaseAll() { held_.fill(false); }

void Keyboard::press(std::string_view name) {
    std::string key = normalizeName(name);
    // SDL_GetKeyName() returns an empty string for a key without a name; such presses are dropped.
    if (!key.empty()) pending_.push_back(std::move(key));
}

void Keyboard::press(SDL_Keycode key) { press(SDL_GetKeyName(key)); }

bool Keyboard::down(std::string_view name) const {
    std::string key = normalizeName(name);
    return std::find(thisFrame_.begin(), thisFrame_.end(), key) != thisFrame_.end();
}

void Keyboard::beginFrame() {
    thisFrame_.swap(pending_);
    pending_.clear();
}

std::string Keyboard::normalizeName(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace engine
