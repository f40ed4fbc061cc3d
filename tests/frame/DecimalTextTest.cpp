// Decimal texts of floats: the shortest form a player reads, and rounding to one place on
// that decimal form, exact halves to the even digit.
#include "frame/DecimalText.h"

#include <gtest/gtest.h>

#include "tests/support/CaseName.h"

namespace {

struct RoundCase {
    const char* name;
    float value;
    float rounded;
    const char* shown;
};

struct RoundToTenth : ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToTenth, RoundsTheDecimalTextAndShowsItShortest) {
    const RoundCase& c = GetParam();
    float rounded = roundToTenthHalfEven(c.value);
    EXPECT_EQ(rounded, c.rounded);
    EXPECT_EQ(shortestDecimal(rounded), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundToTenth,
    ::testing::Values(RoundCase{"HalfDownToEven", 1.25f, 1.2f, "1.2"}, RoundCase{"HalfUpToEven", 1.35f, 1.4f, "1.4"},
                      // 1.45f is 1.4500000477 in binary; written, it is an exact half.
                      RoundCase{"WrittenHalfNotBinary", 1.45f, 1.4f, "1.4"},
                      RoundCase{"AboveHalf", 1.27f, 1.3f, "1.3"}, RoundCase{"BelowHalf", 1.24f, 1.2f, "1.2"},
                      RoundCase{"HalfOverAWhole", 0.95f, 1.0f, "1"}, RoundCase{"Whole", 2.0f, 2.0f, "2"},
                      RoundCase{"OnePlace", 1.5f, 1.5f, "1.5"}, RoundCase{"LongTail", 0.6500001f, 0.7f, "0.7"},
                      RoundCase{"Negative", -1.25f, -1.2f, "-1.2"}),
    testing_support::CaseName{});

TEST(ShortestDecimal, WritesNoTrailingZerosAndNoExponent) {
    EXPECT_EQ(shortestDecimal(1.0f), "1");
    EXPECT_EQ(shortestDecimal(0.1f), "0.1");
    EXPECT_EQ(shortestDecimal(100000.0f), "100000");
    EXPECT_EQ(shortestDecimal(0.00001f), "0.00001");
}

}  // namespace
