#include "engine/platform/DeviceLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "settings/Languages.h"
#include "settings/Localization1.h"
#include "engine/core/Engine.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"

namespace {

// Sets an environment variable (or removes it, for none) and puts it back when it goes.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        set(value);
    }
    ~ScopedVariable() { set(saved_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> saved_;
};

// On this desktop the device's language is the one the environment names, as on a phone
// it is the system's setting; a Chinese Traditional one still picks the Simplified table.
TEST(DeviceLocale, TheEnvironmentsLanguageChoosesTheTable) {
    struct Case {
        const char* lang;
        const char* locale;
        std::string_view language;
    };
    for (const Case& c : {Case{"zh_TW.UTF-8", "zh_TW", Languages::kChineseSimplified},
                          Case{"zh_CN.UTF-8", "zh_CN", Languages::kChineseSimplified},
                          Case{"en_US.UTF-8", "en_US", Languages::kDefaultLanguage}}) {
        testing_support::SavedStatics statics;
        testing_support::QuietLog quiet;
        ScopedVariable language("LANGUAGE", std::nullopt);
        ScopedVariable all("LC_ALL", std::nullopt);
        ScopedVariable messages("LC_MESSAGES", std::nullopt);
        ScopedVariable lang("LANG", std::string(c.lang));
        EXPECT_EQ(engine::systemLocale(), std::optional<std::string>(c.locale)) << c.lang;

        Languages::isInitLanguages = false;
        engine::Engine engine;
        engine.createObject("Languages")->addComponent<Languages>();  // chooses at creation
        EXPECT_TRUE(Languages::isInitLanguages);
        EXPECT_EQ(Localization1::language(), c.language) << c.lang;
        EXPECT_TRUE(Localization1::localizationLoaded);
    }
}

// The locale of messages is the first of LC_ALL, LC_MESSAGES and LANG that is set, as POSIX
// orders them; GNU's LANGUAGE list goes ahead of it, except under the untranslated "C" locale.
TEST(DeviceLocale, TheEnvironmentNamesTheLocaleInPosixOrder) {
    struct Case {
        const char* name;
        std::optional<std::string> language, all, messages, lang;
        std::optional<std::string> expected;
    };
    const std::optional<std::string> none;
    for (const Case& c : {
             Case{"LC_ALL beats LANG", none, "zh_CN.UTF-8", none, "en_US.UTF-8", "zh_CN"},
             Case{"LC_ALL beats LC_MESSAGES", none, "en_GB.UTF-8", "zh_TW.UTF-8", none, "en_GB"},
             Case{"LC_MESSAGES beats LANG", none, none, "zh_CN.GB18030", "en_US.UTF-8", "zh_CN"},
             Case{"an empty LC_ALL is unset", none, "", none, "zh_TW.UTF-8", "zh_TW"},
             Case{"a modifier is dropped", none, "zh_CN@stroke", none, none, "zh_CN"},
             Case{"LANGUAGE leads", "zh_CN:en_US", "en_US.UTF-8", none, none, "zh_CN"},
             Case{"C ignores LANGUAGE", "zh_CN", "C", none, "zh_CN.UTF-8", "C"},
             Case{"C.UTF-8 is C", none, none, none, "C.UTF-8", "C"},
         }) {
        ScopedVariable language("LANGUAGE", c.language);
        ScopedVariable all("LC_ALL", c.all);
        ScopedVariable messages("LC_MESSAGES", c.messages);
        ScopedVariable lang("LANG", c.lang);
        EXPECT_EQ(engine::systemLocale(), c.expected) << c.name;
    }
    // A Chinese locale in LC_ALL alone picks the Chinese table.
    testing_support::SavedStatics statics;
    testing_support::QuietLog quiet;
    ScopedVariable language("LANGUAGE", std::nullopt);
    ScopedVariable all("LC_ALL", std::string("zh_CN.UTF-8"));
    ScopedVariable messages("LC_MESSAGES", std::nullopt);
    ScopedVariable lang("LANG", std::string("en_US.UTF-8"));
    Languages::isInitLanguages = false;
    Languages::Init();
    EXPECT_EQ(Localization1::language(), Languages::kChineseSimplified);
}

// The first lookup that names its object chooses the language when nothing has yet.
TEST(DeviceLocale, TheFirstLookupWithAnObjectChoosesTheLanguage) {
    testing_support::SavedStatics statics;
    testing_support::QuietLog quiet;
    ScopedVariable language("LANGUAGE", std::nullopt);
    ScopedVariable all("LC_ALL", std::nullopt);
    ScopedVariable messages("LC_MESSAGES", std::nullopt);
    ScopedVariable lang("LANG", std::string("en_GB.UTF-8"));
    Languages::isInitLanguages = false;
    Localization1::localizationLoaded = false;
    EXPECT_EQ(Localization1::Get("伤害"), "伤害") << "the plain lookup chooses nothing";
    engine::Engine engine;
    EXPECT_EQ(Localization1::Get(*engine.createObject("asker"), "伤害"), "Damage");
    EXPECT_EQ(Localization1::language(), Languages::kDefaultLanguage);
}

}  // namespace
