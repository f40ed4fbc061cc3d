/*
 * Copies SDL's first preferred locale into one string before the list is freed.
 */
#include "engine/platform/DeviceLocale.h"

#include <SDL.h>

namespace engine {

std::optional<std::string> systemLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return std::nullopt;
    std::optional<std::string> first;
    // An empty list begins with its terminator, whose language is null.
    if (locales[0].language) {
        first = locales[0].language;
        if (locales[0].country) *first += std::string("_") + locales[0].country;
    }
    SDL_free(locales);
    return first;
}

}  // namespace engine
