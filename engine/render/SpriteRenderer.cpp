/*
 * Turns a sprite's settings and its object's world pose into the single ShapeItem that gets drawn,
 * with sizes already in world units.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ShapeItem SpriteRenderer::item() const {
    Pose pose = transform().worldPose();
    // A mirrored object draws the same outline; shapes here are symmetric.
    Vec2 scale{std::fabs(pose.scale.x), std::fabs(pose.scale.y)};
    ShapeItem out;
    out.kind = shape_;
    out.space = DrawSpace::World;
    out.center = pose.position;
    out.size = {size_.x * scale.x, size_.y * scale.y};
    // Only the horizontal scale counts for a circle: width 1 under scale (2, 3) gives 2 by 2,
    // never an ellipse.
    if (shape_ == Shape::Circle) out.size.y = out.size.x;
    out.rotation = pose.rotation;
    out.cornerRadius = cornerRadius_ * std::min(scale.x, scale.y);
    out.color = color_;
    out.sortingOrder = sortingOrder_;
    out.z = transform().position().z;
    out.texture = texture_;
    return out;
}

}  // namespace engine
