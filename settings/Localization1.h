#pragma once
// The key-to-text table of the current language, loaded from the text resource
// filePath + language (.txt). Every user-visible text is looked up here; a key the table
// lacks, or a lookup before any table is loaded, yields the key itself (with a warning).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "settings/LocalizationTable.h"

namespace engine {
class GameObject;
}

class Localization1 : public engine::Component {
public:
    static inline std::string filePath = "Localization/";
    static inline LocalizationTable dictionary;
    static inline bool localizationLoaded = false;
    static inline std::string currentLanguage = "Example";

    // The language name, which is also its file's name. Setting it reloads the table.
    static const std::string& language() { return currentLanguage; }
    static void setLanguage(std::string name);

    static void Load();
    static void LoadLocalization();

    // The lookup game code uses: chooses the device language first if nothing has yet.
    // The requesting object does not change the result.
    static std::string Get(const engine::GameObject& requester, std::string_view key);
    // The same lookup without choosing a language.
    static std::string Get(std::string_view key);
    // Adds or replaces one pair, loading the table first if it is not loaded.
    static void Set(std::string key, std::string value);

    static constexpr std::string_view kFilePathKey = "FilePath";
    static constexpr std::string_view kExtension = ".txt";
};
