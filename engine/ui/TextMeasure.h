#pragma once
// How wide a line of text is drawn, for texts that shrink to fit their box. The estimate
// needs no font (headless runs without fonts); FontTextMeasure asks the fonts the screen
// draws with. The UI system holds one.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/DrawList.h"

namespace engine {

class FontLibrary;

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Width in the units of `lineHeight` of one line of UTF-8 text.
    virtual float width(std::string_view utf8, float lineHeight, FontWeight weight = FontWeight::Regular) {
        return estimate(utf8, lineHeight, weight);
    }
    // The same from character counts alone.
    static float estimate(std::string_view utf8, float lineHeight, FontWeight weight = FontWeight::Regular);
};

class FontTextMeasure : public TextMeasure {
public:
    FontTextMeasure();
    ~FontTextMeasure() override;
    // Falls back to the estimate when no font opens.
    float width(std::string_view utf8, float lineHeight, FontWeight weight = FontWeight::Regular) override;

private:
    std::unique_ptr<FontLibrary> fonts_;
    struct Measured {
        int width = 0;  // pixels, at `line` pixels a line
        int line = 0;
    };
    // The texts measured so far: asking the font is slow (it resizes the face, which drops its
    // glyphs), and a label that changes (the fight timer, a counter) comes back to the same
    // few texts. Cleared when it holds kMaxRemembered.
    std::unordered_map<std::string, Measured> measured_;
};

}  // namespace engine
