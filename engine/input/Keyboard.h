#pragma once
// Keys held (by physical position, for the axes) and keys that went down this frame (by
// name, for developer keys such as a launch or a revive key). Names are SDL's key names,
// matched without regard to case: "space", "f", "left", "keypad 8".
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_keycode.h>
#include <SDL_scancode.h>

namespace engine {

class Keyboard {
public:
    void setHeld(SDL_Scancode key, bool held);
    bool held(SDL_Scancode key) const;
    void releaseAll();

    // A key went down (not an auto-repeat); it reads as down in the next frame that begins.
    void press(std::string_view name);
    void press(SDL_Keycode key);
    // True only in the frame the key went down.
    bool down(std::string_view name) const;
    // The same by physical position, for bound keys. A press by name also presses the
    // position SDL knows by that name.
    void pressCode(SDL_Scancode key);
    bool downCode(SDL_Scancode key) const;
    // The first position that went down this frame, if any.
    SDL_Scancode firstDownCode() const;
    // Forgets this frame's presses (a press taken for a new binding does nothing else).
    void dropFramePresses();
    // The keys down in this frame, by normalised name, in the order they went down.
    const std::vector<std::string>& downThisFrame() const { return thisFrame_; }

    // Makes the presses since the last frame start the presses of this frame.
    void beginFrame();

    static std::string normalizeName(std::string_view name);

private:
    std::array<bool, SDL_NUM_SCANCODES> held_{};
    std::vector<std::string> pending_;
    std::vector<std::string> thisFrame_;
    std::vector<SDL_Scancode> pendingCodes_;
    std::vector<SDL_Scancode> thisFrameCodes_;
};

}  // namespace engine
