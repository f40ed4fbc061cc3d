/*
 * Walks the text line by line, storing each key's first value and collecting its repeats.
 */
#include "settings/LocalizationText.h"

#include <optional>

#include "settings/LocalizationLine.h"

std::vector<std::string> readLocalizationText(std::string_view text, LocalizationTable& table) {
    std::vector<std::string> repeated;
    std::string_view rest(text);
    while (true) {
        std::size_t end = rest.find('\n');
        // With no newline left, end is npos and substr takes all the rest, so a last line without
        // one is still read.
        if (std::optional<LocalizationEntry> entry = parseLocalizationLine(rest.substr(0, end))) {
            // set would replace the value, so the key is looked up first to keep the earlier one.
            if (table.contains(entry->key)) {
                repeated.push_back(std::move(entry->key));
            } else {
                table.set(std::move(entry->key), std::move(entry->value));
            }
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return repeated;
}
