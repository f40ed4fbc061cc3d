// The options' language button and controls page on a headless engine with the real language
// tables: a language switch re-texts every visible text at once (and a page shown later), and
// is stored; a slot takes the next key or button, stores it and steers with it, and refuses
// one that another action holds, naming that action.
#include <gtest/gtest.h>

#include <string>

#include "content/screens/ControlsEditor.h"
#include "content/screens/OptionsPanel.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickByName.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"
#include "frame/StoredKeys.h"
#include "frame/Vocabulary.h"
#include "settings/CurrentLanguage.h"
#include "settings/Languages.h"
#include "settings/Localization1.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/InstalledStore.h"
#include "tests/support/SavedStatics.h"

namespace {

using engine::BindingDevice;
using engine::ClickResult;
using engine::ControlAction;
using engine::PlayerPrefs;

struct OptionsPage : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::InstalledStore store;
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::UiSystem ui{engine};

    OptionsPage() {
        registerVocabulary(engine);
        EXPECT_TRUE(Languages::choose(Languages::kDefaultLanguage));
        input.setOutputSize(1920, 1080);
        engine.beginConstruction();
        engine::GameObject* canvas = engine.createObject("Canvas");
        canvas->addComponent<engine::RectTransform>();
        canvas->addComponent<engine::Canvas>();
        screens::buildOptionsPanel(canvas, [] {}, true);
        engine.endConstruction();
        engine.frame();
    }
    ClickResult click(const char* name) {
        ClickResult result = engine::clickByName(engine, name);
        engine.frame();
        return result;
    }
    // A key or pad button pressed as a player would: read in the next frame.
    void press(const char* key) {
        input.pressKey(key);
        engine.frame();
        engine.frame();
    }
    std::string shownText(const std::string& name) {
        for (const auto& [object, text] : engine::visibleTexts(engine)) {
            if (object == name) return text;
        }
        return {};
    }
    bool panelShown(const std::string& name) {
        for (const std::string& panel : engine::visiblePanels(engine)) {
            if (panel == name) return true;
        }
        return false;
    }
    ControlsEditor* editor() { return engine.findObjectOfType<ControlsEditor>(); }
};

// Every visible text of the panel is the current table's text of its key, before and after
// the switch; the page opened afterwards comes up in the new language too.
TEST_F(OptionsPage, TheLanguageButtonReTextsEveryVisibleTextAndIsStored) {
    ASSERT_EQ(click("btnTabControls"), ClickResult::Clicked);
    ASSERT_EQ(shownText("txtLanguage"), "English");
    std::string captionBefore = shownText("Caption");

    ASSERT_EQ(click("btnLanguage"), ClickResult::Clicked);
    EXPECT_EQ(CurrentLanguage::language(), Languages::kChineseSimplified);
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::LANGUAGE), Languages::kChineseSimplified);
    EXPECT_FALSE(PlayerPrefs::Store().hasUnsavedWrites());
    EXPECT_EQ(shownText("txtLanguage"), "简体中文");
    EXPECT_NE(shownText("Caption"), captionBefore);
    for (const auto& [object, text] : engine::visibleTexts(engine)) {
        EXPECT_EQ(text.find("Back"), std::string::npos) << object << " still shows English: " << text;
        EXPECT_EQ(text.find("Controls"), std::string::npos) << object << " still shows English: " << text;
    }
    ASSERT_EQ(click("btnTabSoundPlay"), ClickResult::Clicked);
    EXPECT_EQ(shownText("txtGameSpeed").rfind(Localization1::Get("灵敏度: "), 0), 0u) << "a composed text too";

    ASSERT_EQ(click("btnTabControls"), ClickResult::Clicked);
    ASSERT_EQ(click("btnOptionsControls"), ClickResult::Clicked);
    EXPECT_EQ(shownText("txtControls"), Localization1::Get("CONTROLS"));
    ASSERT_EQ(click("btnControlsBack"), ClickResult::Clicked);

    ASSERT_EQ(click("btnLanguage"), ClickResult::Clicked);
    EXPECT_EQ(shownText("txtLanguage"), "English");
    ASSERT_EQ(click("btnTabSoundPlay"), ClickResult::Clicked);
    EXPECT_EQ(shownText("txtGameSpeed").rfind("Sensitivity: ", 0), 0u);
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::LANGUAGE), Languages::kDefaultLanguage);
}

TEST_F(OptionsPage, ASlotTakesTheNextKeyStoresItAndSteersWithIt) {
    ASSERT_EQ(click("btnTabControls"), ClickResult::Clicked);
    ASSERT_EQ(click("btnOptionsControls"), ClickResult::Clicked);
    ASSERT_TRUE(panelShown("ControlsPanel"));
    ASSERT_EQ(click("btnBindmoveUp0"), ClickResult::Clicked);
    EXPECT_EQ(shownText("txtControlsMessage"), "Press a key for Move up");
    press("T");
    EXPECT_EQ(input.bindings().key(0, ControlAction::MoveUp, 0), SDL_SCANCODE_T);
    EXPECT_EQ(shownText("txtControlsMessage"), "");
    engine::ControlBindings stored;
    ASSERT_TRUE(stored.readText(PlayerPrefs::GetString(StoredKeys::CONTROLS)));
    EXPECT_EQ(stored, input.bindings());
    EXPECT_FALSE(PlayerPrefs::Store().hasUnsavedWrites());
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.scancode = SDL_SCANCODE_T;
    input.handleEvent(down);
    engine.frame();
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 1.0f) << "the new key steers at once";
    down.type = SDL_KEYUP;
    input.handleEvent(down);

    // A pad button for the second player, on that player's pad page.
    ASSERT_EQ(click("btnControlsGamepad"), ClickResult::Clicked);
    ASSERT_EQ(click("btnControlsPlayer2"), ClickResult::Clicked);
    ASSERT_EQ(click("btnBindconfirm1"), ClickResult::Clicked);
    EXPECT_EQ(shownText("txtControlsMessage"), "Press a button for Confirm");
    press("F");  // a key on the pad page waits on
    ASSERT_TRUE(editor()->waiting());
    press("gamepad2 x");
    EXPECT_EQ(input.bindings().button(1, ControlAction::Confirm, 1), SDL_CONTROLLER_BUTTON_X);
    EXPECT_FALSE(editor()->waiting());

    ASSERT_EQ(click("btnControlsDefaults"), ClickResult::Clicked);
    EXPECT_EQ(input.bindings(), engine::ControlBindings::defaults());
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredKeys::CONTROLS));
}

// A key another action holds is refused with that player's action named, and the press does
// nothing else: Escape taken for a binding does not close the page.
TEST_F(OptionsPage, AKeyInUseIsRefusedNamingTheActionThatHoldsIt) {
    ASSERT_EQ(click("btnTabControls"), ClickResult::Clicked);
    ASSERT_EQ(click("btnOptionsControls"), ClickResult::Clicked);
    struct Refusal {
        const char* player;
        const char* slot;
        const char* key;
        const char* message;
    };
    const Refusal refusals[] = {
        {"btnControlsPlayer1", "btnBindconfirm1", "I", "Already used by Player 2: Move up"},
        {"btnControlsPlayer2", "btnBindmoveUp1", "Escape", "Already used by Player 1: Pause / back"},
        {"btnControlsPlayer1", "btnBindmoveDown0", "Up", "Already used by Player 1: Move up"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.key);
        ASSERT_EQ(click(r.player), ClickResult::Clicked);
        ASSERT_EQ(click(r.slot), ClickResult::Clicked);
        press(r.key);
        EXPECT_EQ(shownText("txtControlsMessage"), r.message);
        EXPECT_EQ(input.bindings(), engine::ControlBindings::defaults());
        EXPECT_FALSE(PlayerPrefs::HasKey(StoredKeys::CONTROLS));
        EXPECT_TRUE(panelShown("ControlsPanel"));
    }
    // A second press on the waiting slot stops the wait; the key is then a plain key again.
    ASSERT_EQ(click("btnBindback1"), ClickResult::Clicked);
    ASSERT_EQ(click("btnBindback1"), ClickResult::Clicked);
    EXPECT_FALSE(editor()->waiting());
    press("Escape");
    EXPECT_FALSE(panelShown("ControlsPanel")) << "Escape is back again";
    EXPECT_TRUE(panelShown("OptionsPanel"));
}

}  // namespace
