#pragma once
// Text in the world (names over fighters, damage numbers): anchored at its object's world
// position, `height` world units tall, so it moves and zooms with the camera.
#include <string>
#include <utility>

#include "engine/render/Drawable.h"

namespace engine {

class TextRenderer : public Drawable {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    // Line height in world units.
    float height() const { return height_; }
    void setHeight(float height) { height_ = height; }
    TextAlign align() const { return align_; }
    void setAlign(TextAlign align) { align_ = align; }
    FontWeight weight() const { return weight_; }
    void setWeight(FontWeight weight) { weight_ = weight; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    TextItem item() const;
    void draw(DrawList& list) override {
        if (!text_.empty()) list.add(item());
    }

private:
    std::string text_;
    Color color_;
    float height_ = 0.5f;
    TextAlign align_ = TextAlign::Center;
    FontWeight weight_ = FontWeight::Regular;
    int sortingOrder_ = 0;
};

}  // namespace engine
