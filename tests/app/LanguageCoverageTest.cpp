// Every text the scenes look up is in every language table: each registered scene is built
// and run for a few frames in each language, and every key that a lookup missed (labels'
// keys and the texts code asks for alike) is named with its table and scene.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/GameSession.h"
#include "content/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "settings/Languages.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr std::string_view kMissingKey = "[Localization] Could not find the key ";
constexpr std::string_view kNotLoaded = "[Localization] Localization hasn't been loaded yet.";
constexpr int kFrames = 10;

std::vector<std::string> sceneNames() {
    engine::Engine engine;
    registerGame(engine);
    std::vector<std::string> names;
    for (const engine::SceneInfo& scene : engine.scenes().all()) names.push_back(scene.name);
    return names;
}

TEST(LanguageCoverage, EveryTableHoldsEveryKeyTheScenesUse) {
    testing_support::SavedStatics statics;
    testing_support::QuietLog quiet;
    std::vector<std::string> languages = Languages::available();
    ASSERT_FALSE(languages.empty());
    // table -> key -> the scenes that missed it
    std::map<std::string, std::map<std::string, std::set<std::string>>> missing;
    for (const std::string& language : languages) {
        for (const std::string& scene : sceneNames()) {
            testing_support::TempFolder data;
            Options options;
            options.dataDir = data.path().string();
            options.scene = scene;
            options.language = language;
            engine::Log::clear();
            {
                GameSession session(options, true, nullptr);
                ASSERT_TRUE(session.ok()) << scene << " in " << language;
                for (int i = 0; i < kFrames; ++i) session.frame();
            }
            for (const engine::LogLine& line : engine::Log::lines()) {
                std::string_view text = line.text;
                if (text.starts_with(kMissingKey)) missing[language][std::string(text.substr(kMissingKey.size()))].insert(scene);
                EXPECT_NE(text, kNotLoaded) << scene << " in " << language << ": a text looked up before any table";
            }
        }
    }
    for (const auto& [language, keys] : missing) {
        for (const auto& [key, scenes] : keys) {
            std::string where;
            for (const std::string& scene : scenes) where += (where.empty() ? "" : ", ") + scene;
            ADD_FAILURE() << "content/Localization/" << language << ".txt lacks the key \"" << key << "\" (used in "
                          << where << ")";
        }
    }
}

}  // namespace
