// Text between the game's UTF-8 and Java's UTF-16: every well-formed text goes both ways
// unchanged; malformed text on either side is refused, never passed on half-read.
#include <gtest/gtest.h>

#include "engine/platform/Utf16.h"
#include "tests/support/CaseName.h"

using namespace engine;

namespace {

// Both fields spell the same text, so one row checks the two directions.
struct Both {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

// The NUL row gives its length, 3, because a bare literal would end at the NUL. U+1F3AE lies above
// U+FFFF, so UTF-16 needs the pair D83C DFAE.
const Both kWellFormed[] = {
    {"Empty", "", u""},
    {"Ascii", "SdkCallVideoSuccess", u"SdkCallVideoSuccess"},
    {"TwoByte", "caf\xC3\xA9", u"caf\u00E9"},
    {"ThreeByte", "\xE9\x87\x91\xE5\xB8\x81", u"\u91D1\u5E01"},
    {"FourByteIsASurrogatePair", "\xF0\x9F\x8E\xAE", u"\U0001F3AE"},
    {"EmbeddedNul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    {"HighestCodePoint", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
};

class Utf16WellFormed : public ::testing::TestWithParam<Both> {};

TEST_P(Utf16WellFormed, GoesBothWays) {
    // A refusal holds no value and equals no text, so the Empty row demands an empty text, not a
    // refusal.
    EXPECT_EQ(utf8ToUtf16(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(utf16ToUtf8(GetParam().utf16), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Rows, Utf16WellFormed, ::testing::ValuesIn(kWellFormed), testing_support::CaseName{});

struct BadUtf8 {
    const char* name;
    std::string text;
};

// Each row breaks another rule: C0 AF spells '/' in two bytes, ED A0 80 decodes to D800, and F4 90
// 80 80 to 110000, one past the last code point.
const BadUtf8 kBadUtf8[] = {
    {"StrayContinuation", "a\x80"},
    {"CutShort", "\xE9\x87"},
    {"Overlong", "\xC0\xAF"},
    {"EncodedSurrogate", "\xED\xA0\x80"},
    {"BeyondUnicode", "\xF4\x90\x80\x80"},
    {"InvalidLead", "\xFF"},
};

class Utf16BadUtf8 : public ::testing::TestWithParam<BadUtf8> {};

TEST_P(Utf16BadUtf8, IsRefused) { EXPECT_FALSE(utf8ToUtf16(GetParam().text).has_value()); }

INSTANTIATE_TEST_SUITE_P(Rows, Utf16BadUtf8, ::testing::ValuesIn(kBadUtf8), testing_support::CaseName{});

TEST(Utf16, LoneSurrogatesAreRefused) {
    EXPECT_FALSE(utf16ToUtf8(std::u16string(1, char16_t(0xD800))));
    EXPECT_FALSE(utf16ToUtf8(std::u16string(1, char16_t(0xDC00))));
    // Here a unit does follow the high surrogate, but it is not a low one.
    EXPECT_FALSE(utf16ToUtf8(std::u16string{char16_t(0xD800), u'a'}));
}

}  // namespace
