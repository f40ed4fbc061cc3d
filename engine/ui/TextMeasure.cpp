#include "engine/ui/TextMeasure.h"

#include <SDL_ttf.h>

#include "engine/render/FontLibrary.h"

namespace engine {

// Latin letters take a little over half a line's height; wide (CJK) characters a whole one.
// Bold Latin letters are a little wider.
float TextMeasure::estimate(std::string_view utf8, float lineHeight, FontWeight weight) {
    float ems = 0.0f;
    for (unsigned char c : utf8) {
        if (c < 0x80) {
            ems += weight == FontWeight::Bold ? 0.6f : 0.56f;
        } else if (c >= 0xE0) {
            ems += 1.0f;  // the lead byte of a three- or four-byte character
        } else if (c >= 0xC0) {
            ems += 0.6f;
        }
    }
    return ems * lineHeight;
}

FontTextMeasure::FontTextMeasure() : fonts_(std::make_unique<FontLibrary>()) {}
FontTextMeasure::~FontTextMeasure() = default;

float FontTextMeasure::width(std::string_view utf8, float lineHeight, FontWeight weight) {
    constexpr int kRaster = 64;  // measured at one size and scaled: widths grow linearly
    constexpr std::size_t kMaxRemembered = 1024;
    std::string key(utf8);
    if (weight == FontWeight::Bold) key.push_back('\x1f');  // no text of the game holds a unit separator
    auto known = measured_.find(key);
    if (known == measured_.end()) {
        TTF_Font* face = fonts_->faceFor(weight);
        if (!face || utf8.empty()) return estimate(utf8, lineHeight, weight);
        std::string text(utf8);
        Measured m;
        m.line = fonts_->setLineHeight(face, kRaster);
        int h = 0;
        if (m.line <= 0 || TTF_SizeUTF8(face, text.c_str(), &m.width, &h) != 0) return estimate(utf8, lineHeight, weight);
        if (measured_.size() >= kMaxRemembered) measured_.clear();
        known = measured_.emplace(std::move(key), m).first;
    }
    return static_cast<float>(known->second.width) * lineHeight / static_cast<float>(known->second.line);
}

}  // namespace engine
