#pragma once
// One line of a language file: "key = value". The line is split at every " = "; the first
// segment is the key exactly as written, the second the value, and each later segment that
// differs from the key and from the value so far is appended with " = " before it. A
// backslash followed by n in the value is a line break. A line without the separator is none.
#include <optional>
#include <string>
#include <string_view>

struct LocalizationEntry {
    std::string key;
    std::string value;
};

inline constexpr std::string_view kLocalizationSeparator = " = ";

std::optional<LocalizationEntry> parseLocalizationLine(std::string_view line);
