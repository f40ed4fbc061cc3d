#pragma once
// The look of a spike strip: a dark steel base along the bottom of the strip's box and a row
// of bright steel teeth standing on it, each tipped in the danger red. Drawn in the strip's
// own frame (teeth along +y), so the object's rotation turns the whole row.
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

class SpikeTeeth : public engine::Drawable {
public:
    static constexpr float kToothWidth = 0.45f;  // about; the row divides the width evenly
    static constexpr int kSortingOrder = -4;    // before the walls, behind the fighters

    engine::Vec2 size{1.0f, 0.6f};  // the strip's full width and height

    // Teeth in a row of this width.
    static int teethFor(float width);
    void draw(engine::DrawList& list) override;
};
