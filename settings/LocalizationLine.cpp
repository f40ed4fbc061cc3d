/*
 * Turns one line of text into a key and a value. The line is first cut into views at the
 * separators, then the pieces are copied and joined, and line breaks are decoded last, on the
 * finished value.
 */
#include "settings/LocalizationLine.h"

#include <vector>

namespace {

// The tail is pushed even when it is empty, so the result has at least one segment: "a" gives one,
// "a = " gives "a" and "".
std::vector<std::string_view> splitAtSeparator(std::string_view line) {
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    for (std::size_t at = line.find(kLocalizationSeparator); at != std::string_view::npos;
         at = line.find(kLocalizationSeparator, start)) {
        segments.push_back(line.substr(start, at - start));
        start = at + kLocalizationSeparator.size();
    }
    segments.push_back(line.substr(start));
    return segments;
}

std::string withLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound check lets a lone backslash at the end through unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::optional<LocalizationEntry> parseLocalizationLine(std::string_view line) {
    std::vector<std::string_view> segments = splitAtSeparator(line);
    if (segments.size() < 2) return std::nullopt;
    std::string key(segments[0]);
    std::string value(segments[1]);
    for (std::size_t i = 2; i < segments.size(); ++i) {
        // Repeats are dropped: "k = a = a = b" skips the second "a" and yields "a = b".
        if (segments[i] != key && segments[i] != value) {
            value += kLocalizationSeparator;
            value += segments[i];
        }
    }
    return LocalizationEntry{std::move(key), withLineBreaks(value)};
}
