#pragma once
// How wide a line of text is drawn, for texts that shrink to fit their box. The estimate
// needs no font (headless runs without fonts); FontTextMeasure asks the fonts the screen
// draws with. The UI system holds one.
#include <memory>
#include <string_view>

namespace engine {

class FontLibrary;

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Width in the units of `lineHeight` of one line of UTF-8 text.
    virtual float width(std::string_view utf8, float lineHeight) { return estimate(utf8, lineHeight); }
    // The same from character counts alone.
    static float estimate(std::string_view utf8, float lineHeight);
};

class FontTextMeasure : public TextMeasure {
public:
    FontTextMeasure();
    ~FontTextMeasure() override;
    // Falls back to the estimate when no font opens.
    float width(std::string_view utf8, float lineHeight) override;

private:
    std::unique_ptr<FontLibrary> fonts_;
};

}  // namespace engine
