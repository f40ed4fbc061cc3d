#pragma once
// The real main menu on a headless engine with a given local date, for the rewards it pays:
// the daily window, the rewarded-video panel and the social window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "content/Scenes.h"
#include "economy/DailyManager.h"
#include "economy/PanelWatchVideo.h"
#include "economy/WatchVideoGetCoin.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DesktopBridge.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/ClickByName.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frame/CoinManager.h"
#include "frame/Vocabulary.h"
#include "modes/StartManager.h"
#include "economy/FacebookManager.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/InstalledStore.h"
#include "tests/support/SavedStatics.h"

struct MenuRewardsFixture : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::InstalledStore store;
    // Made before the engine, so it outlives the engine's frames once connected.
    engine::DesktopBridge bridge;
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::UiSystem ui{engine};

    MenuRewardsFixture() {
        statics.keep(WatchVideoGetCoin::Instance, PanelWatchVideo::Instance, FacebookManager::Instance,
                     FacebookManager::share, FacebookManager::invite, DailyManager::Instance, StartManager::Instance);
        input.setOutputSize(1920, 1080);
        registerVocabulary(engine);
        registerScenes(engine);
    }

    // Loads the menu on `today` and waits out its opening fade.
    void openMenu(engine::LocalDate today) {
        engine.setDateSource(std::make_unique<engine::FixedDateSource>(today));
        ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
        engine.runFrames(70);
    }
    engine::ClickResult click(std::string_view name) {
        engine::ClickResult result = engine::clickByName(engine, name);
        engine.frame();
        return result;
    }
    engine::GameObject* object(std::string_view name) {
        for (engine::GameObject* o : engine.allObjects()) {
            if (o && o->name() == name) return o;
        }
        return nullptr;
    }
    bool shown(std::string_view name) {
        engine::GameObject* o = object(name);
        return o && o->activeInHierarchy();
    }
    std::string text(std::string_view name) {
        engine::GameObject* o = object(name);
        engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<no label>";
    }
    static int stored(std::string_view key) { return engine::PlayerPrefs::GetInt(key); }

    // Collects the daily window's current day and waits for the window to close by itself.
    void collectDaily() {
        int step = DailyManager::Instance->currentStep();
        ASSERT_EQ(click("btnDay" + std::to_string(step)), engine::ClickResult::Clicked);
        engine.runFrames(100);
        ASSERT_FALSE(shown("DailyWindow"));
    }
    // The first run on `today`: the daily reward collected, so the day's videos and the
    // social rewards are armed.
    void firstRunCollected(engine::LocalDate today) {
        openMenu(today);
        ASSERT_TRUE(shown("DailyWindow"));
        collectDaily();
    }

    WatchVideoGetCoin& videos() { return *WatchVideoGetCoin::Instance; }
    // The spin's panel, opened from the title.
    PanelWatchVideo& openVideoPanel() {
        EXPECT_EQ(click("btnVideoCoins"), engine::ClickResult::Clicked);
        EXPECT_TRUE(shown("GUIVideoCoins"));
        return *PanelWatchVideo::Instance;
    }
    // Runs frames until the running spin stops; returns how many it took.
    int spinToTheEnd() {
        int frames = 0;
        while (PanelWatchVideo::Instance->spinning() && frames < 2000) {
            engine.frame();
            ++frames;
        }
        return frames;
    }
    // One rewarded video watched to the end and its spin run out.
    void watchOneVideo() {
        videos().OnFinishVideo();
        spinToTheEnd();
    }
};
