#pragma once
// A language file's whole text: one "key = value" line after another (LocalizationLine), split
// at '\n'. The first line of a key counts; the keys met again are handed back in file order so
// the loader can warn about them.
#include <string>
#include <string_view>
#include <vector>

#include "settings/LocalizationTable.h"

// Adds the text's pairs to `table` and returns the keys that came again.
std::vector<std::string> readLocalizationText(std::string_view text, LocalizationTable& table);
