#include "engine/platform/DeviceLocale.h"

#include <SDL.h>

#include <cstdlib>
#include <initializer_list>
#include <string_view>

namespace engine {
namespace {

// "zh_CN.UTF-8@latin" names the language "zh_CN"; the codeset and modifier say nothing of it.
std::string languageOf(std::string_view locale) {
    return std::string(locale.substr(0, locale.find_first_of(".@")));
}

bool untranslated(std::string_view language) { return language == "C" || language == "POSIX"; }

std::optional<std::string> sdlLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return std::nullopt;
    std::optional<std::string> first;
    if (locales[0].language) {
        first = locales[0].language;
        if (locales[0].country) *first += std::string("_") + locales[0].country;
    }
    SDL_free(locales);
    return first;
}

// The first of the variables that is set and not empty; empty when none is.
std::string_view firstSet(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

// The language of messages the environment names; none when it names no locale.
std::optional<std::string> environmentLocale() {
    std::string_view locale = firstSet({"LC_ALL", "LC_MESSAGES", "LANG"});
    if (locale.empty()) return std::nullopt;
    std::string language = languageOf(locale);
    // The "C" locale shows messages untranslated, whatever the preferred languages are.
    if (language.empty()) return std::nullopt;
    if (untranslated(language)) return language;
    // GNU's list of preferred languages ("zh_CN:en") comes first, as gettext reads it.
    std::string_view preferred = firstSet({"LANGUAGE"});
    std::string first = languageOf(preferred.substr(0, preferred.find(':')));
    return first.empty() || untranslated(first) ? language : first;
}

}  // namespace

std::optional<std::string> systemLocale() {
#ifdef __ANDROID__
    return sdlLocale();
#else
    if (auto locale = environmentLocale()) return locale;
    return sdlLocale();
#endif
}

}  // namespace engine
