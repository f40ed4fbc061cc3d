#pragma once
// Paints a drawn picture into a UI object's rectangle: shapes are given in the picture's unit
// box (x right, y up, the box 1 wide and aspect() tall, centred on the rectangle), shaded and
// clipped as the frame is. Stick figures are drawn from their joints.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

class PicturePainter {
public:
    PicturePainter(const engine::UiFrame& frame, int order, engine::DrawList& list);

    // Height over width of the box; 1 for an empty rectangle.
    float aspect() const;
    bool empty() const { return side_ <= 0.0f; }

    void shape(engine::ShapeKind kind, engine::Vec2 at, engine::Vec2 size, engine::Color color,
               float rotation = 0.0f, float radius = 0.0f);
    void circle(engine::Vec2 at, float diameter, engine::Color color);
    // A bar with round ends from a to b.
    void stroke(engine::Vec2 a, engine::Vec2 b, float width, engine::Color color);

private:
    engine::Rect pixels_;
    const engine::UiFrame& frame_;
    int order_;
    engine::DrawList& list_;
    float side_ = 0.0f;
    engine::Vec2 center_;
};

// The joints of a stick fighter in a picture's unit box.
struct StickPose {
    engine::Vec2 head;
    engine::Vec2 neck;
    engine::Vec2 hip;
    std::array<engine::Vec2, 2> elbows;
    std::array<engine::Vec2, 2> hands;
    std::array<engine::Vec2, 2> knees;
    std::array<engine::Vec2, 2> feet;
};

// The limbs, the trunk and the head, in one colour.
struct StickLook {
    engine::Color color;
    float limb = 0.045f;
    float trunk = 0.07f;
    float head = 0.11f;
};
void paintStick(PicturePainter& p, const StickPose& pose, const StickLook& look);
