/*
 * Fills one static table from a text resource and answers lookups from it, so all callers share
 * the same language. setLanguage() loads the new table at once; the loader passes each line
 * through parseLocalizationLine() and stores what comes back. Both Get() overloads end in the same
 * search of that table.
 */
#include "settings/Localization1.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "settings/Languages.h"
#include "settings/LocalizationLine.h"

void Localization1::setLanguage(std::string name) {
    currentLanguage = std::move(name);
    // Without this reset LoadLocalization() would return early and keep the old language's table.
    localizationLoaded = false;
    Load();
}

void Localization1::Load() { LoadLocalization(); }

void Localization1::LoadLocalization() {
    engine::Log::info("LoadLocalization Load");
    if (localizationLoaded) return;
    dictionary.clear();
    std::optional<std::string> text = engine::Resources::loadText(filePath + currentLanguage, kExtension);
    if (!text) {
        engine::Log::warning("[Localization] Localization not found: " + filePath + currentLanguage);
        // The old table is already gone and the flag stays false, so lookups return their keys and
        // the next Set() tries to load again.
        return;
    }
    std::string_view rest(*text);
    while (true) {
        // On the last line end is npos, and substr(0, npos) takes the whole remainder, so text
        // without a final newline loses nothing.
        std::size_t end = rest.find('\n');
        if (std::optional<LocalizationEntry> entry = parseLocalizationLine(rest.substr(0, end))) {
            // The first of two identical keys wins; set() alone would let the later one replace
            // it.
            if (dictionary.contains(entry->key)) {
                engine::Log::warning("[Localization] Identical keys (" + entry->key +
                                     ") found while loading localization");
            } else {
                dictionary.set(std::move(entry->key), std::move(entry->value));
            }
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    localizationLoaded = true;
}

std::string Localization1::Get(const engine::GameObject&, std::string_view key) {
    Languages::Init();
    return Get(key);
}

std::string Localization1::Get(std::string_view key) {
    if (!localizationLoaded) {
        engine::Log::warning("[Localization] Localization hasn't been loaded yet.");
        return std::string(key);
    }
    if (const std::string* value = dictionary.find(key)) return *value;
    engine::Log::warning("[Localization] Could not find the key " + std::string(key));
    return std::string(key);
}

void Localization1::Set(std::string key, std::string value) {
    if (!localizationLoaded) Load();
    dictionary.set(std::move(key), std::move(value));
}
