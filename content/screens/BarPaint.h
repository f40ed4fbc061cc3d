#pragma once
// How a health bar is painted: a dark rounded track, the lighter segment the last hits took
// (still draining) and the health left in the fighter's colour. Mirrored, the bar empties
// towards the outer edge of the right-hand side.
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

namespace screens {

struct BarLook {
    float fraction = 1.0f;  // health left, 0 to 1
    float lost = 1.0f;      // the drained segment's end, fraction to 1
    engine::Color fill;
    bool mirrored = false;  // fills from the right edge
    float border = 3.0f;    // pixels of track around the fill
};

void paintBar(engine::DrawList& list, const engine::Rect& pixels, const BarLook& look, int sortingOrder,
              const engine::ScreenClip& clip = {});

// The lighter shade of a bar's fill that marks what the last hits took.
engine::Color lostShade(engine::Color fill);

}  // namespace screens
