#pragma once
// What a player's keys and buttons do: the four moves (which make up the player's two axes and
// move the menus' focus), pause or back, and confirm.
#include <array>
#include <optional>
#include <string_view>

namespace engine {

enum class ControlAction { MoveUp, MoveDown, MoveLeft, MoveRight, Back, Confirm };

inline constexpr std::array<ControlAction, 6> kControlActions{
    ControlAction::MoveUp,   ControlAction::MoveDown, ControlAction::MoveLeft,
    ControlAction::MoveRight, ControlAction::Back,    ControlAction::Confirm,
};
// Two players share the keyboard; each has a gamepad of their own.
inline constexpr int kControlPlayers = 2;
// Each action takes up to two keys (and two buttons): WASD beside the arrows.
inline constexpr int kBindingSlots = 2;

// "moveUp", "moveDown", "moveLeft", "moveRight", "back", "confirm": the stored and reported
// names, and the language tables' keys of the actions' captions.
std::string_view controlActionName(ControlAction action);
std::optional<ControlAction> controlActionNamed(std::string_view name);

}  // namespace engine
