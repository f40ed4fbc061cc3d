#pragma once
// Chooses the language once per process: the one chosen in the options (stored), else from
// the device's language: "ChineseSimplified" for any Chinese locale (simplified or
// traditional), "DefaultLanguage" for every other one. Created as a component it makes the
// choice at once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class Languages : public engine::Component {
public:
    static inline bool isInitLanguages = false;

    static constexpr std::string_view kChineseSimplified = "ChineseSimplified";
    static constexpr std::string_view kDefaultLanguage = "DefaultLanguage";

    static void Init();
    // Init with the given system locale ("zh_TW", "en_US"; none when the device names none).
    static void InitFrom(const std::optional<std::string>& systemLocale);
    // The language a system locale chooses.
    static std::string_view languageFor(const std::optional<std::string>& systemLocale);
    // Chooses a language by hand (the program's --language): false, changing nothing, when no
    // table of that name exists. The device language is not consulted afterwards.
    static bool choose(std::string_view name);
    // The options' choice: chooses and stores it for later starts (false, changing nothing,
    // when there is no such table). Texts on screen take it in their next frame.
    static bool chooseAndStore(std::string_view name);
    // The names of the language tables in the resources, sorted.
    static std::vector<std::string> available();

    void awake() override { Init(); }
};
