#pragma once
// One shape laid out in a unit box centred on `center` (x right, y up; one unit is `side`
// pixels), as a screen item: what icons and drawn pictures are made of.
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

engine::ShapeItem unitShape(engine::ShapeKind kind, engine::Vec2 center, float side, engine::Vec2 at,
                            engine::Vec2 size, float rotation, float radius, engine::Color color, int sortingOrder,
                            engine::ScreenClip clip);
