/*
 * Maps actions to their text names by array index and back by a linear search over the same names.
 */
#include "engine/input/ControlAction.h"

namespace engine {
namespace {

// Entries must follow the enum's order, since the action's value is the index.
constexpr std::array<std::string_view, kControlActions.size()> kNames{
    "moveUp", "moveDown", "moveLeft", "moveRight", "back", "confirm",
};

}  // namespace

std::string_view controlActionName(ControlAction action) { return kNames[static_cast<std::size_t>(action)]; }

std::optional<ControlAction> controlActionNamed(std::string_view name) {
    for (ControlAction action : kControlActions) {
        if (controlActionName(action) == name) return action;
    }
    return std::nullopt;
}

}  // namespace engine
