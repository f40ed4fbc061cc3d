// Buying a mode in the real menu scene: from the title through the hub to the mode list, a
// page on to Dojo, the purchase (the shared coin badge shows what is left), and Dojo's card
// opening its own level list of its levels (the mode list's count) with the first one reachable.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "content/ModeList.h"
#include "engine/core/Engine.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/ClickByName.h"
#include "engine/ui/Text.h"
#include "frame/StoredKeys.h"
#include "modes/SelectModeManager.h"
#include "modes/SelectModeScript.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(MenuModeBuy, DojoBoughtInTheMenuListsItsLevels) {
    std::string error;
    auto modes = loadModeList(error);
    ASSERT_TRUE(modes) << error;
    ASSERT_GE(modes->size(), 2u);
    const MODEINFO& dojo = (*modes)[1];
    ASSERT_EQ(dojo.keyMode, "Dojo");
    constexpr int kLeft = 100;  // the coins left after the purchase
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    statics.keep(SelectModeManager::Instance, SelectModeScript::Instance);
    testing_support::TempFolder data;
    {
        engine::KeyValueStore saved(data.path());
        saved.setInt(StoredKeys::FirstTimePlayGame, 1);
        saved.setInt(StoredKeys::Classicunlocked, 1);
        saved.setInt(StoredKeys::Classic1, 4);
        saved.setInt(StoredKeys::COIN, dojo.price + kLeft);
        saved.save();
    }
    Options options;
    options.dataDir = data.path().string();
    options.scene = "MainMenu";
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    engine::Engine& e = session.engine();
    // Clicks `name` as soon as it takes a click (fades and panel motions run first).
    auto click = [&](const char* name) {
        for (int i = 0; i < 240; ++i) {
            if (engine::clickByName(e, name) == engine::ClickResult::Clicked) {
                session.frame();
                return true;
            }
            session.frame();
        }
        return false;
    };
    auto badge = [&] { return e.find("CoinBadge")->findChild("txtCoin")->getComponent<engine::Text>()->text(); };
    auto shown = [&](const char* name) {
        engine::GameObject* o = e.find(name);
        return o && o->activeInHierarchy();
    };

    session.frame();
    if (shown("DailyWindow")) {
        ASSERT_TRUE(click("btnCloseDaily"));
    }
    ASSERT_TRUE(click("btnOnePlayer"));
    ASSERT_TRUE(click("btnModes"));
    EXPECT_EQ(badge(), std::to_string(dojo.price + kLeft));
    ASSERT_TRUE(click("btnNextMode"));
    ASSERT_TRUE(click("btnUnlock_Dojo"));
    EXPECT_EQ(badge(), std::to_string(kLeft));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Dojounlocked"), 1);

    ASSERT_TRUE(click("btnMode_Dojo"));
    for (int i = 0; i < 60; ++i) session.frame();
    EXPECT_TRUE(shown("GUISelect"));
    EXPECT_FALSE(shown("GUISelectMode"));
    EXPECT_TRUE(shown(("btnLevel" + std::to_string(dojo.maxLevel)).c_str()));
    EXPECT_FALSE(shown(("btnLevel" + std::to_string(dojo.maxLevel + 1)).c_str()));
    EXPECT_EQ(engine::clickByName(e, "btnLevel2"), engine::ClickResult::NotClickable) << "locked";
    ASSERT_TRUE(click("btnLevel1"));
    for (int i = 0; i < 120 && e.activeScene()->name != "Dojo_1"; ++i) session.frame();
    EXPECT_EQ(e.activeScene()->name, "Dojo_1");
}

}  // namespace
