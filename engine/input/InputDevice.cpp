/*
 * One table backs both lookups, so a name from one reads back to the same device through the
 * other.
 */
#include "engine/input/InputDevice.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<InputDevice, std::string_view>, 3> kNames{{
    {InputDevice::Touch, "touch"},
    {InputDevice::Keyboard, "keyboard"},
    {InputDevice::Gamepad, "gamepad"},
}};

}  // namespace

std::string_view inputDeviceName(InputDevice device) {
    for (const auto& [d, name] : kNames) {
        if (d == device) return name;
    }
    return "touch";
}

std::optional<InputDevice> inputDeviceNamed(std::string_view name) {
    for (const auto& [d, n] : kNames) {
        if (n == name) return d;
    }
    // An unlisted name gives nothing, and case counts: "Touch" finds no row.
    return std::nullopt;
}

}  // namespace engine
