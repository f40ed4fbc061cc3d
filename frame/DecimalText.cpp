/*
 * Rounds through text: shortestDecimal writes the digits, and roundToTenthHalfEven decides on
 * those digits instead of the binary value.
 */
#include "frame/DecimalText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

std::string shortestDecimal(float value) {
    std::array<char, 64> buffer{};
    // Fixed form of a finite float fits in 64 characters, the largest having 39 digits.
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

float roundToTenthHalfEven(float value) {
    if (!std::isfinite(value)) return value;
    std::string text = shortestDecimal(std::fabs(value));
    std::string_view digits(text);
    std::size_t point = digits.find('.');
    // At most one decimal, as in "7" or "1.5", is already rounded.
    if (point == std::string_view::npos || digits.size() - point <= 2) return value;
    std::string_view whole = digits.substr(0, point);
    std::string_view rest = digits.substr(point + 2);
    std::int64_t tenths = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), tenths);
    // For 2.7501, tenths is 27 and rest is "501", which is above half, so the result is 2.8.
    tenths = tenths * 10 + (digits[point + 1] - '0');
    // What follows the tenths digit: below, at or above one half of a tenth.
    bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string_view::npos);
    bool exactHalf = rest[0] == '5' && !aboveHalf;
    if (aboveHalf || (exactHalf && tenths % 2 == 1)) ++tenths;
    float rounded = static_cast<float>(static_cast<double>(tenths) / 10.0);
    // The digits were taken from the absolute value, so negatives round as the mirror image of
    // positives.
    return value < 0.0f ? -rounded : rounded;
}
