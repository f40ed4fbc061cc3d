#pragma once
// The fault of the last level scene that could not be built, or of a mode list or level file
// found wrong at start. The scene has logged it and sent the game back to the main menu; a
// headless run takes it and stops with a non-zero exit instead of playing on in the menu.
#include <optional>
#include <string>
#include <utility>

class LevelFault {
public:
    static void report(std::string line) { pending_ = std::move(line); }
    // The fault reported since the last take, once.
    static std::optional<std::string> take() { return std::exchange(pending_, std::nullopt); }

private:
    static inline std::optional<std::string> pending_;
};
