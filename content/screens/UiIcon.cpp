/*
 * Measures the icon in output pixels, draws nothing for an empty rectangle, and takes both shading
 * and clip from the frame.
 */
#include "content/screens/UiIcon.h"

#include <algorithm>

void UiIcon::paint(engine::DrawList& list, const engine::UiFrame& frame, int sortingOrder) const {
    engine::Rect pixels = frame.pixels();
    engine::Vec2 size = pixels.size();
    float side = std::min(size.x, size.y);
    if (side <= 0.0f) return;
    paintIcon(kind, pixels.center(), side, shaded(color, frame), sortingOrder, list, frame.clip);
}
