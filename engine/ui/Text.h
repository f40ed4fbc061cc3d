#pragma once
// One line of text in a UI object's rectangle, vertically centred, aligned left, centre or
// right. With shrinkToFit a text too wide for its box is drawn smaller (down to minSize)
// instead of spilling out. With tabularDigits every digit takes the same width, so a timer
// or a counter does not jitter as it changes. Sizes are line heights in reference units.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    bool tabularDigits = false;
    FontWeight weight = FontWeight::Regular;

    // The line height the text is drawn at in a box this wide (reference units).
    float fittedSize(float boxWidth) const;
    // How wide the line is at the text's own size (reference units).
    float naturalWidth() const;

    void paint(DrawList& list, const UiFrame& frame, int sortingOrder) const override;

private:
    // A piece of the line: with tabular digits a digit alone in its cell, or a run of other
    // characters; else the whole line.
    struct Run {
        std::string_view text;  // into measuredText_
        float width = 0.0f;  // at the text's own size
        bool digit = false;
    };
    // The line cut into runs and measured; kept until the text, size or spacing changes.
    const std::vector<Run>& runs() const;
    float measure(std::string_view piece) const;

    std::string text_;
    mutable std::string measuredText_;
    mutable float measuredSize_ = -1.0f;
    mutable bool measuredTabular_ = false;
    mutable FontWeight measuredWeight_ = FontWeight::Regular;
    mutable std::vector<Run> runs_;
    mutable float measuredWidth_ = 0.0f;
};

}  // namespace engine
