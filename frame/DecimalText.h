#pragma once
// Decimal views of a float as a player reads it: the shortest text that reads back as the
// same float ("1", "1.5", "0.3"), and rounding on that decimal text rather than on the
// binary value, so 1.25 rounds to one place exactly as written.
#include <string>

// The shortest fixed-point text of `value` that reads back as the same float.
std::string shortestDecimal(float value);

// `value` rounded to one decimal place on its shortest decimal text; an exact half goes to
// the even digit (1.25 gives 1.2, 1.35 gives 1.4).
float roundToTenthHalfEven(float value);
