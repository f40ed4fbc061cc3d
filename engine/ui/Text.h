#pragma once
// One line of text in a UI object's rectangle, vertically centred, aligned left, centre or
// right. With shrinkToFit a text too wide for its box is drawn smaller (down to minSize)
// instead of spilling out. Sizes are line heights in reference units.
#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    float size = 32.0f;
    Color color = Color::rgba8(0xF5, 0xF5, 0xF7);
    TextAlign alignment = TextAlign::Center;
    bool shrinkToFit = true;
    float minSize = 12.0f;
    float padding = 8.0f;  // kept clear on the left and right of the box

    // The line height the text is drawn at in a box this wide (reference units).
    float fittedSize(float boxWidth) const;

    void paint(DrawList& list, const UiFrame& frame, int sortingOrder) const override;

private:
    std::string text_;
};

}  // namespace engine
