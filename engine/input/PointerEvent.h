#pragma once
// A press, drag or release of one pointer (the mouse or a finger) in output pixels, origin
// top left, y down. Fingers keep the id SDL gives them; the mouse has an id of its own.
#include <cstdint>
#include <limits>

#include "engine/core/Math.h"

namespace engine {

using PointerId = std::int64_t;

// Finger ids are SDL's; this one is out of their way.
constexpr PointerId kMousePointer = std::numeric_limits<PointerId>::min();

// Cancel: the pointer was let go of without a release where it is (the window lost focus);
// it ends a press like Up but must not count as a click.
enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    PointerId id = kMousePointer;
    Vec2 position;
};

}  // namespace engine
