#pragma once
// A spike strip of a level: a box of `size` (width along the teeth's row, height from base to
// tips) centred at `position` and turned by `angle` degrees anticlockwise; at angle 0 the teeth
// point up, at 180 down. Whatever touches it is hurt through the spikes contact rule. The level
// file holds them and its "hazards" reader fills them.
#include "engine/core/Math.h"

struct LevelSpikes {
    engine::Vec2 position;
    engine::Vec2 size{1.0f, 0.6f};
    float angle = 0.0f;
};
