// libFuzzer entry for the mode list (content/levels/modes.json): any bytes must give either
// modes whose keys, counts, prices and order keep the documented limits or one fault line
// naming the file.
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/ModeList.h"
#include "engine/platform/Resources.h"
#include "fuzz/FuzzCheck.h"

namespace {
using fuzz::require;

// "Mode2" passes; "2Mode", "a_b" and an empty key do not. The casts matter because the cctype
// functions are undefined for negative char values.
bool plainKey(const std::string& key) {
    if (key.empty() || !std::isalpha(static_cast<unsigned char>(key.front()))) return false;
    for (char c : key) {
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

void checkModes(const std::vector<MODEINFO>& modes) {
    require(!modes.empty() && modes.size() <= 64);
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const MODEINFO& m = modes[i];
        require(plainKey(m.keyMode));
        // Each key is compared with all the earlier ones, which finds any duplicate pair; at 64
        // modes that is at most 2016 comparisons.
        for (std::size_t j = 0; j < i; ++j) require(modes[j].keyMode != m.keyMode);
        require(!m.nameUI.empty());
        require(m.maxLevel >= 1 && m.maxLevel <= kMaxModeLevels);
        require(m.price >= 0 && m.price <= 1000000);
        require(engine::Resources::validName(m.imageMode));
        require(m.indexMode == static_cast<int>(i));
        // Each mode must name its successor's key. The last has no successor, so its keyNext is
        // left unchecked.
        if (i + 1 < modes.size()) require(m.keyNext == modes[i + 1].keyMode);
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::fuzzParser(
        data, size, [](const std::string& source, std::string_view text, std::string& error) {
            // An accepted list reaches checkModes dereferenced; a refused one is judged by its
            // error line alone.
            return parseModeList(source, text, error);
        },
        [](const auto& parsed) { checkModes(parsed); });
}
