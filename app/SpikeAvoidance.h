#pragma once
// What the autoplay bot does about the spike strips it can see: near one, it takes out of the
// stick whatever points into the strip and leans away from it, more the closer it is, so the
// fighter is not steered straight onto the teeth while it chases an enemy.
#include "engine/core/Math.h"

namespace engine {
class Engine;
}

// Closer than this to a strip (chest to the strip's nearest point), the bot steers clear.
inline constexpr float kSpikeWariness = 3.0f;

// The stick `stick` made safe for a fighter whose chest is at `chest`; unit length or less.
engine::Vec2 steerClearOfSpikes(engine::Engine& engine, engine::Vec2 chest, engine::Vec2 stick);
