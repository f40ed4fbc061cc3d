#pragma once
// A mode's picture, drawn like a poster: the mode's two-tone ground split by its line, a big
// emblem behind, and one fighter caught mid-move in the mode's colours. Each known picture
// name has its own scheme and pose; any other name gets a plain ground and a standing fighter.
#include "modes/ModeImage.h"

class ModePoster : public ModeImage {
public:
    void paint(engine::DrawList& list, const engine::UiFrame& frame, int sortingOrder) const override;
};
