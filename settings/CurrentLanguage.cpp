/*
 * Loads one language's text table and looks keys up in it. localizationLoaded is the gate:
 * setLanguage clears it to force a reload, LoadLocalization returns early while it is set, and Get
 * hands back the key itself while it is clear. The state is static, so all users share one table
 * and one revision.
 */
#include "settings/CurrentLanguage.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "settings/LocalizationText.h"

namespace {
// A key from the file as a warning shows it: cut so a long one cannot flood the log.
std::string shownKey(const std::string& key) {
    constexpr std::size_t kShown = 32;
    return key.size() > kShown ? key.substr(0, kShown) + "..." : key;
}
}  // namespace

void CurrentLanguage::setLanguage(std::string name) {
    currentLanguage = std::move(name);
    localizationLoaded = false;
    Load();
    // Raised after the load, and also when the load failed, so that texts still showing the former
    // language refresh either way.
    ++revision_;
}

void CurrentLanguage::Load() { LoadLocalization(); }

void CurrentLanguage::LoadLocalization() {
    engine::Log::info("LoadLocalization Load");
    if (localizationLoaded) return;
    // Cleared before the file is read, so a failed load leaves an empty table and the flag off,
    // not the former language's texts.
    dictionary.clear();
    std::string why;
    std::optional<std::string> text = engine::Resources::loadText(filePath + currentLanguage, kExtension, why);
    if (!text) {
        engine::Log::warning("[Localization] Localization not found: " + filePath + currentLanguage +
                             (why.empty() ? "" : " (the file " + why + ")"));
        return;
    }
    for (const std::string& key : readLocalizationText(*text, dictionary)) {
        engine::Log::warning("[Localization] Identical keys (" + shownKey(key) + ") found while loading localization");
    }
    localizationLoaded = true;
}

std::string CurrentLanguage::Get(std::string_view key) {
    if (!localizationLoaded) {
        engine::Log::warning("[Localization] Localization hasn't been loaded yet.");
        return std::string(key);
    }
    if (const std::string* value = dictionary.find(key)) return *value;
    engine::Log::warning("[Localization] Could not find the key " + std::string(key));
    return std::string(key);
}

void CurrentLanguage::Set(std::string key, std::string value) {
    if (!localizationLoaded) Load();
    dictionary.set(std::move(key), std::move(value));
}
