#pragma once
// Conversions between the game's UTF-8 text and the UTF-16 of Java strings. Both refuse text
// that is not well formed (a stray byte, an overlong or out-of-range sequence, a lone
// surrogate) rather than pass on something the other side would misread.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::u16string> utf8ToUtf16(std::string_view utf8);
std::optional<std::string> utf16ToUtf8(std::u16string_view utf16);

}  // namespace engine
