#pragma once
// The menu's own colours beside the screens' palette: the arena's two halves behind it.
#include "engine/core/Math.h"

namespace menu {
constexpr engine::Color kUpperHalf = engine::Color::rgba8(0x2B, 0x25, 0x47);
constexpr engine::Color kLowerHalf = engine::Color::rgba8(0x1F, 0x33, 0x3A);
}  // namespace menu
