// libFuzzer entry for a language table (content/Localization/<language>.txt): any bytes must
// give a table of unique keys, each written in the text before a separator and none holding a
// line break, and the keys met again, each of them in the table; never a crash.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "settings/LocalizationLine.h"
#include "settings/LocalizationText.h"

namespace {
using fuzz::require;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    LocalizationTable table;
    std::vector<std::string> repeated = readLocalizationText(text, table);
    std::size_t lines = 1;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    require(table.size() + repeated.size() <= lines);
    for (const auto& [key, value] : table.entries()) {
        require(key.find('\n') == std::string::npos);
        const std::string* found = table.find(key);
        require(found && found == &value);
        std::size_t at = text.find(key + std::string(kLocalizationSeparator));
        require(at != std::string_view::npos);
    }
    for (const std::string& key : repeated) require(table.contains(key));
    fuzz::requireQuietLog();
    return 0;
}
