#pragma once
// A headless game session that starts in the main menu on a fresh data folder and is steered
// as a player would: menu clicks from an input file, then frames run until something shows.
// The report written at the end is read back as JSON.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameSession.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiQuery.h"
#include "frame/BadLogic.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace menu_session {

// From boot to the one-player hub: the opening fade takes clicks after a second, each panel
// switch after a quarter second. The daily window opens on a fresh profile's first day.
inline constexpr const char* kToHub = R"({"frame": 70, "click": "btnCloseDaily"}, {"frame": 72, "click": "btnOnePlayer"})";

struct MenuSessionFixture : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    Options options;

    MenuSessionFixture() {
        options.dataDir = folder.path().string();
        options.date = engine::LocalDate{2027, 3, 10};
        options.reportFile = (folder.path() / "report.json").string();
        options.inputFile = (folder.path() / "input.json").string();
    }
    // The input file: the events given, as a JSON array's items.
    void input(const std::string& events) { std::ofstream(options.inputFile) << "[" << events << "]"; }
    nlohmann::json report() const { return nlohmann::json::parse(std::ifstream(options.reportFile)); }

    // Runs frames until `done` holds, at most `limit`; false if it never did.
    template <class Done>
    static bool runUntil(GameSession& session, Done done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (!session.frame()) return false;
        }
        return done();
    }
    static std::string scene(GameSession& session) { return session.engine().activeScene()->name; }
    static bool panelShown(engine::Engine& e, const std::string& name) {
        for (const std::string& panel : engine::visiblePanels(e)) {
            if (panel == name) return true;
        }
        return false;
    }
    // The countdown has released the fight: the pause button is up and the match runs.
    static bool fightRuns(engine::Engine& e) { return objectShown(e, "btnPause") && !BadLogic::pause; }
    static bool objectShown(engine::Engine& e, const std::string& name) {
        engine::GameObject* o = e.find(name);
        return o && o->activeInHierarchy();
    }
    // What the first visible label of that name shows; empty when none shows.
    static std::string shownText(engine::Engine& e, const std::string& name) {
        for (const auto& [object, text] : engine::visibleTexts(e)) {
            if (object == name) return text;
        }
        return {};
    }
};

}  // namespace menu_session
