#pragma once
// A main menu with the mode list's manager, the level list and the hub on one canvas, on a headless engine with a
// pointer, and the level scenes of two modes ("Classic", 15 levels; "Dojo", 10 levels) as
// empty scenes, so that a level start loads a real scene. The language table holds the
// menu's few texts in English.
#include <gtest/gtest.h>

#include <string>

#include "content/menu/HubPanel.h"
#include "content/menu/LevelListPanel.h"
#include "content/screens/ScreenKit.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickByName.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frame/RAMMode.h"
#include "frame/Vocabulary.h"
#include "modes/ButtonMode.h"
#include "modes/LevelManager.h"
#include "modes/SelectModeManager.h"
#include "settings/Languages.h"
#include "settings/Localization1.h"
#include "tests/engine/TestEngine.h"
#include "tests/modes/MatchFixture.h"
#include "tests/support/SavedStatics.h"

namespace menu_test {

inline MODEINFO mode(std::string key, std::string nameUI, int maxLevel, std::string next) {
    MODEINFO info;
    info.keyMode = std::move(key);
    info.nameUI = std::move(nameUI);
    info.maxLevel = maxLevel;
    info.keyNext = std::move(next);
    return info;
}

// The mode list's manager with one mode button per description of RAMMode.
inline void addModeList(engine::Engine& e) {
    e.beginConstruction();
    auto* modes = e.createObject("ModeList")->addComponent<SelectModeManager>();
    modes->modeINFO = RAMMode::MODEINFOS;
    for (const MODEINFO& info : RAMMode::MODEINFOS) {
        modes->bttnMode.emplace_back(e.createObject("btnMode_" + info.keyMode)->addComponent<ButtonMode>());
    }
    e.endConstruction();
}

struct MenuFixture : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    match_test::MemoryStore store;
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::UiSystem ui{engine};

    MenuFixture() {
        statics.keep(LevelManager::Instance, SelectModeManager::Instance);
        input.setOutputSize(1920, 1080);
        registerVocabulary(engine);
        RAMMode::MODEINFOS = {mode("Classic", "Classic", 15, "Dojo"), mode("Dojo", "Dojo", 10, "")};
        Languages::isInitLanguages = true;
        Localization1::localizationLoaded = true;
        Localization1::dictionary = {};
        Localization1::Set("Classic", "Classic");
        Localization1::Set("Dojo", "Dojo hall");
        Localization1::Set("< 无记录 >", "< No record >");
        Localization1::Set("最高击杀", "Best kills");
        engine.scenes().add("MainMenu", [](engine::Engine& e) {
            engine::GameObject* canvas = e.createObject("Canvas");
            screens::rectOf(canvas);
            canvas->addComponent<engine::Canvas>();
            addModeList(e);
            buildLevelListPanel(canvas)->setActive(false);
            buildHubPanel(canvas)->setActive(false);
        });
        for (const MODEINFO& info : RAMMode::MODEINFOS) {
            for (int level = 1; level <= info.maxLevel; ++level) {
                engine.scenes().add(sceneNames::level(info.keyMode, level), [](engine::Engine& e) { e.createObject("Stage"); });
            }
        }
    }

    void openMenu() {
        ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
        engine.frame();
    }
    // Shows a panel and runs a frame, so its components have started.
    void show(const char* panel) {
        for (engine::GameObject* o : engine.allObjects()) {
            if (o && o->name() == panel) o->setActive(true);
        }
        engine.frame();
    }
    void openLevelList(MODEINFO info) {  // a copy: the menu start replaces RAMMode's list
        openMenu();
        show("GUISelect");
        LevelManager::Instance->_setInfo(std::move(info));
    }
    engine::ClickResult click(const std::string& name) { return engine::clickByName(engine, name); }
    std::string text(const char* name) const {
        engine::GameObject* o = engine.find(name);
        engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<no label " + std::string(name) + ">";
    }
    std::string sceneName() const { return engine.activeScene() ? engine.activeScene()->name : ""; }
    double now() const { return engine.time().realtimeSinceStartup(); }
    template <class Done>
    bool runUntil(Done done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) engine.frame();
        return done();
    }
};

}  // namespace menu_test
