/*
 * Turns one rectangle into one or two screen-space draw items: the optional shadow is added first,
 * then the shape itself, both with the same sorting order and clip. A texture wins over the circle
 * flag, and the circle over rounded corners.
 */
#include "engine/ui/Image.h"

namespace engine {

void Image::paint(DrawList& list, const UiFrame& frame, int sortingOrder) const {
    Rect pixels = frame.pixels();
    ShapeItem item;
    item.space = DrawSpace::Screen;
    item.center = pixels.center();
    item.size = pixels.size();
    item.sortingOrder = sortingOrder;
    item.clip = frame.clip;
    if (!texture.empty()) {
        item.kind = ShapeKind::Texture;
        item.texture = texture;
    } else if (circle) {
        item.kind = ShapeKind::Circle;
    } else if (cornerRadius > 0.0f) {
        item.kind = ShapeKind::RoundedBox;
        item.cornerRadius = cornerRadius * frame.scale;
    }
    if (shadow > 0.0f) {
        ShapeItem below = item;
        // A textured image casts a plain box, so its shadow needs no texture and takes only the
        // shadow colour.
        below.kind = item.kind == ShapeKind::Texture ? ShapeKind::Box : item.kind;
        below.texture.clear();
        below.center.y += shadow * frame.scale;
        below.color = shaded(shadowColor, frame);
        list.add(below);
    }
    item.color = shaded(color, frame);
    list.add(item);
}

}  // namespace engine
