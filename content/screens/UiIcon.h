#pragma once
// An icon on a UI object: drawn from shapes in the largest square that fits the object's
// rectangle, with the opacity and shade its parents pass down.
#include "content/screens/IconPainter.h"
#include "engine/ui/Graphic.h"

class UiIcon : public engine::Graphic {
public:
    IconKind kind = IconKind::Star;
    engine::Color color;

    void paint(engine::DrawList& list, const engine::UiFrame& frame, int sortingOrder) const override;
};
