/*
 * Settles the language once and remembers that in isInitLanguages. Init tries the stored name
 * first and turns to InitFrom when there is none or its table is missing; choose accepts only
 * names that available lists. InitFrom and a successful choose both set the flag, so later Init
 * calls return at once, while choose itself ignores the flag and can change the language at any
 * time.
 */
#include "settings/Languages.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "frame/StoredKeys.h"
#include "settings/CurrentLanguage.h"

namespace {

bool isChinese(std::string_view locale) {
    // The separator is part of the prefix so that other codes beginning with the same letters,
    // such as "zha", do not match, while "zh_TW" and "zh-Hans" do.
    return locale == "zh" || locale.starts_with("zh_") || locale.starts_with("zh-");
}

}  // namespace

void Languages::Init() {
    if (isInitLanguages) return;
    if (engine::PlayerPrefs::HasKey(StoredKeys::LANGUAGE)) {
        std::string stored = engine::PlayerPrefs::GetString(StoredKeys::LANGUAGE);
        if (choose(stored)) return;
        engine::Log::warning("[Languages] The stored language " + stored + " has no table; the device's applies.");
    }
    InitFrom(engine::systemLocale());
}

void Languages::InitFrom(const std::optional<std::string>& systemLocale) {
    if (isInitLanguages) return;
    engine::Log::info("[Languages] Init called.");
    CurrentLanguage::setLanguage(std::string(languageFor(systemLocale)));
    engine::Log::info("[Languages] Language set to: " + CurrentLanguage::language());
    engine::Log::info("[Languages] systemLanguage is: " + systemLocale.value_or("Unknown"));
    isInitLanguages = true;
}

std::string_view Languages::languageFor(const std::optional<std::string>& systemLocale) {
    return systemLocale && isChinese(*systemLocale) ? kChineseSimplified : kDefaultLanguage;
}

bool Languages::choose(std::string_view name) {
    std::vector<std::string> names = available();
    if (std::find(names.begin(), names.end(), name) == names.end()) return false;
    CurrentLanguage::setLanguage(std::string(name));
    engine::Log::info("[Languages] Language chosen by hand: " + CurrentLanguage::language());
    isInitLanguages = true;
    return true;
}

bool Languages::chooseAndStore(std::string_view name) {
    // choose runs first, so a name without a table is not stored.
    if (!choose(name)) return false;
    engine::PlayerPrefs::SetString(StoredKeys::LANGUAGE, name);
    engine::PlayerPrefs::Save();
    return true;
}

std::vector<std::string> Languages::available() {
    std::string folder = CurrentLanguage::filePath;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    std::vector<std::string> names;
    for (const std::string& resource : engine::Resources::list(folder, CurrentLanguage::kExtension)) {
        // Keeps what follows the last slash. Without a slash rfind gives npos, and npos + 1 wraps
        // to 0, so the whole name is kept.
        names.push_back(resource.substr(resource.rfind('/') + 1));
    }
    return names;
}
