/*
 * Converts a shape from unit-box measures to screen pixels by multiplying offset, size and corner
 * radius by `side`.
 */
#include "content/screens/UnitShape.h"

using engine::Color;
using engine::ShapeItem;
using engine::ShapeKind;
using engine::Vec2;

ShapeItem unitShape(ShapeKind kind, Vec2 center, float side, Vec2 at, Vec2 size, float rotation, float radius,
                    Color color, int sortingOrder, engine::ScreenClip clip) {
    ShapeItem item;
    item.kind = kind;
    item.space = engine::DrawSpace::Screen;
    // Screen y grows downwards, hence the minus: with side 100, at.y = 0.25 lands 25 pixels above
    // the centre.
    item.center = {center.x + at.x * side, center.y - at.y * side};
    item.size = size * side;
    item.rotation = rotation;
    item.cornerRadius = radius * side;
    item.color = color;
    item.sortingOrder = sortingOrder;
    item.clip = clip;
    return item;
}
