#pragma once
// The device's language: the first of the user's preferred locales as SDL reports them, as
// "language" or "language_COUNTRY" ("zh_TW", "en_US"); none when the system names none.
#include <optional>
#include <string>

namespace engine {

std::optional<std::string> systemLocale();

}  // namespace engine
