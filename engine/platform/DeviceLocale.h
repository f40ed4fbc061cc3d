#pragma once
// The device's language, as "language" or "language_COUNTRY" ("zh_TW", "en_US"); none when
// the system names none. On a phone it is the first of the user's preferred locales as SDL
// reports them. On a desktop it is the locale of messages the environment names, in the
// order POSIX gives (LC_ALL, then LC_MESSAGES, then LANG), with GNU's LANGUAGE list ahead of
// it unless that locale is "C"; SDL answers when none of the three is set.
#include <optional>
#include <string>

namespace engine {

std::optional<std::string> systemLocale();

}  // namespace engine
