#pragma once
// The world box a floating text covers, for keeping texts shown together apart.
namespace presentation {

struct TextBox {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;

    // Boxes that only touch do not overlap.
    bool overlaps(const TextBox& o) const { return sideBySide(o) && bottom < o.top && o.bottom < top; }
    // Their spans across overlap, so one rising past the other would meet it.
    bool sideBySide(const TextBox& o) const { return left < o.right && o.left < right; }
    TextBox raised(float by) const { return {left, right, bottom + by, top + by}; }
    TextBox shifted(float by) const { return {left + by, right + by, bottom, top}; }
    TextBox joined(const TextBox& o) const;
};

}  // namespace presentation
