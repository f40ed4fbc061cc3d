#pragma once
// A coloured shape or a texture drawn at its object's world position, rotation and scale.
// Body parts, arena walls and effects are all sprites; hits recolour them every frame.
#include <string>
#include <utility>

#include "engine/render/Drawable.h"

namespace engine {

class SpriteRenderer : public Drawable {
public:
    using Shape = ShapeKind;

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    Shape shape() const { return shape_; }
    void setShape(Shape shape) { shape_ = shape; }
    // Full width and height in the object's local units; a circle uses the width as diameter.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    // RoundedBox only, in local units.
    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float radius) { cornerRadius_ = radius; }
    // Texture only: a resource name looked up in the content folder.
    const std::string& texture() const { return texture_; }
    void setTexture(std::string name) { texture_ = std::move(name); }

    // The shape as this frame would draw it, in world space.
    ShapeItem item() const;
    void draw(DrawList& list) override { list.add(item()); }

private:
    Color color_;
    int sortingOrder_ = 0;
    Shape shape_ = Shape::Box;
    Vec2 size_{1.0f, 1.0f};
    float cornerRadius_ = 0.0f;
    std::string texture_;
};

}  // namespace engine
