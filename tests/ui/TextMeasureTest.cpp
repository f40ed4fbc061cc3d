// Texts shrink by what the screen's fonts measure: proportional Latin letters, and Chinese
// characters about a line's height wide each.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextMeasure.h"
#include "tests/engine/TestEngine.h"

namespace {

TEST(TextMeasure, FontsMeasureWhatTheyDraw) {
    testing_support::QuietLog quiet;
    engine::FontTextMeasure fonts;
    float narrow = fonts.width("iiii", 64.0f);
    float wide = fonts.width("WWWW", 64.0f);
    EXPECT_LT(narrow * 2.0f, wide) << "a proportional face, not the estimate";
    EXPECT_NEAR(fonts.width("WWWW", 32.0f), wide * 0.5f, 2.0f) << "widths grow with the line height";
    float chinese = fonts.width("\xE6\x9A\x82\xE5\x81\x9C", 64.0f);  // two characters
    EXPECT_GT(chinese, 64.0f);
    EXPECT_LT(chinese, 3.0f * 64.0f);
    EXPECT_EQ(fonts.width("", 64.0f), 0.0f);
}

// A measure asked again (as a changing label comes back to a text) gives exactly what a fresh
// measure gives, at any line height, also after the remembered texts were dropped.
TEST(TextMeasure, ARepeatedMeasureIsTheFirstOne) {
    testing_support::QuietLog quiet;
    engine::FontTextMeasure fonts;
    engine::FontTextMeasure fresh;
    const char* texts[] = {" 12", "W", "12", " 12 ", "\xE6\x9A\x82"};
    for (int round = 0; round < 2; ++round) {
        for (const char* text : texts) {
            for (float line : {64.0f, 37.5f}) {
                engine::FontTextMeasure once;
                EXPECT_EQ(fonts.width(text, line), once.width(text, line)) << text << " at " << line;
            }
        }
    }
    for (int i = 0; i < 1100; ++i) fonts.width(std::to_string(i), 10.0f);  // past what is kept
    EXPECT_EQ(fonts.width("W", 64.0f), fresh.width("W", 64.0f));
    EXPECT_EQ(fonts.width("7", 64.0f), fresh.width("7", 64.0f));
}

TEST(TextMeasure, TheEstimateCountsCharactersNotBytes) {
    float latin = engine::TextMeasure::estimate("ab", 10.0f);
    float chinese = engine::TextMeasure::estimate("\xE6\x9A\x82\xE5\x81\x9C", 10.0f);
    EXPECT_GT(latin, 0.0f);
    EXPECT_NEAR(chinese, 20.0f, 1e-4f) << "two wide characters, not six bytes";
}

}  // namespace
