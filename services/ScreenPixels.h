#pragma once
// The size of the screen in output pixels, for the parts that measure the device itself
// (the SDK's device queries and its simulated ad views).
#include "engine/core/Math.h"

namespace engine {
class Engine;
}

// The input system's output size; the canvas reference size when the engine has none.
engine::Vec2 screenPixels(engine::Engine& engine);
