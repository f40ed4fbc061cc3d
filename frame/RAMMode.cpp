/*
 * Holds the mode list in static members, looks modes up by key and reads level text strictly.
 */
#include "frame/RAMMode.h"

#include <charconv>
#include <utility>

void RAMMode::CreateClould(std::vector<MODEINFO> infos) { MODEINFOS = std::move(infos); }

std::optional<MODEINFO> RAMMode::_MODEINFO(std::string_view key) {
    for (const MODEINFO& info : MODEINFOS) {
        if (info.keyMode == key) {
            CURMODEINFO = info;
            break;
        }
    }
    return CURMODEINFO;
}

int RAMMode::levelNumber() { return levelNumber(nameLevel); }

int RAMMode::levelNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, value);
    // The number must use up the whole text: "12" gives 12, but "12a", empty or overflowing text
    // gives 0.
    return error == std::errc() && rest == end ? value : 0;
}
