#pragma once
// The current language and its key-to-text table, loaded from the text resource
// filePath + language (.txt). A key the table lacks, or a lookup before any table is loaded,
// yields the key itself (with a warning). Languages sets the language here, and Localization1,
// the lookup game code uses, reads it; neither needs the other for that.
#include <string>
#include <string_view>

#include "settings/LocalizationTable.h"

class CurrentLanguage {
public:
    static inline std::string filePath = "Localization/";
    static inline LocalizationTable dictionary;
    static inline bool localizationLoaded = false;
    static inline std::string currentLanguage = "Example";

    // The language name, which is also its file's name. Setting it reloads the table.
    static const std::string& language() { return currentLanguage; }
    static void setLanguage(std::string name);
    // Rises with every change of language, so texts shown earlier can tell they are stale.
    static unsigned revision() { return revision_; }

    static void Load();
    static void LoadLocalization();

    // The lookup without choosing a language.
    static std::string Get(std::string_view key);
    // Adds or replaces one pair, loading the table first if it is not loaded.
    static void Set(std::string key, std::string value);

    static constexpr std::string_view kFilePathKey = "FilePath";
    static constexpr std::string_view kExtension = ".txt";

private:
    static inline unsigned revision_ = 0;
};
