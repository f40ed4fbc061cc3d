#pragma once
// The level modes in their order, from content/levels/modes.json: one entry per mode with its
// key, display name (a localization key), level count, price and picture. An entry's keyNext
// is the key of the entry after it; the last entry keeps the "keyNext" its file gives (none
// when left out). indexMode is the entry's position.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/MODEINFO.h"

inline constexpr int kMaxModeLevels = 15;
inline constexpr std::string_view kModeListResource = "levels/modes";

std::optional<std::vector<MODEINFO>> parseModeList(std::string_view file, std::string_view text, std::string& error);
std::optional<std::vector<MODEINFO>> loadModeList(std::string& error);
