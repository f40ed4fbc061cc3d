// The booster shop in the real menu scene: a buy with exactly the price leaves 0 coins and
// one more booster (stored, shown on the card and in the coin badge, with the pop-up), and a
// buy one coin short changes nothing but the log; the buy button dims to the disabled look
// (face, coin and price alike) while short.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "content/menu/BoosterShop.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "economy/Item_Booster.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickByName.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/CoinManager.h"
#include "frame/StoredKeys.h"
#include "modes/SelectModeManager.h"
#include "modes/SelectModeScript.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace {

struct BuyCase {
    const char* name;
    const char* button;
    std::size_t kind;   // index of the stored count and the price
    const char* popup;  // the pop-up's text after a buy
};

struct BoosterShop : ::testing::TestWithParam<BuyCase> {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder data;
    std::unique_ptr<GameSession> session;

    BoosterShop() { statics.keep(SelectModeManager::Instance, SelectModeScript::Instance); }

    // The menu with `coins` and 3 of each booster, the shop open.
    void openShop(int coins) {
        {
            engine::KeyValueStore saved(data.path());
            saved.setInt(StoredKeys::FirstTimePlayGame, 1);
            saved.setInt(StoredKeys::COIN, coins);
            for (std::string_view key : StoredKeys::Boosters) saved.setInt(key, 3);
            saved.save();
        }
        Options options;
        options.dataDir = data.path().string();
        options.scene = "MainMenu";
        session = std::make_unique<GameSession>(options, true, nullptr);
        ASSERT_TRUE(session->ok());
        session->frame();
        if (shown("DailyWindow")) {
            ASSERT_TRUE(click("btnCloseDaily"));
        }
        ASSERT_TRUE(click("btnBoosters"));
        for (int i = 0; i < 30; ++i) session->frame();
    }
    engine::Engine& e() { return session->engine(); }
    bool shown(const char* name) {
        engine::GameObject* o = e().find(name);
        return o && o->activeInHierarchy();
    }
    // Clicks `name` as soon as it takes a click (fades and panel motions run first).
    bool click(const char* name) {
        for (int i = 0; i < 240; ++i) {
            bool clicked = engine::clickByName(e(), name) == engine::ClickResult::Clicked;
            session->frame();
            if (clicked) return true;
        }
        return false;
    }
    // The buy button's opacity after a frame: its children (coin, price) take it too.
    float opacity(const char* button) {
        session->frame();
        return item(button)->btnBuy->gameObject().getComponent<engine::RectTransform>()->alpha;
    }
    std::string badge() { return e().find("CoinBadge")->findChild("txtCoin")->getComponent<engine::Text>()->text(); }
    Item_Booster* item(const char* button) {
        for (Item_Booster* i : e().findObjectsOfType<Item_Booster>()) {
            if (i->btnBuy && i->btnBuy->gameObject().name() == button) return i;
        }
        return nullptr;
    }
    static bool logged(const char* line) {
        const auto& lines = engine::Log::lines();
        return std::any_of(lines.begin(), lines.end(), [&](const engine::LogLine& l) { return l.text == line; });
    }
};

TEST_P(BoosterShop, ExactlyThePriceBuysOneAndLeavesNothing) {
    const BuyCase& c = GetParam();
    const int price = kBoosterPrices[c.kind];
    openShop(price);
    Item_Booster* booster = item(c.button);
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->price, price);
    EXPECT_EQ(booster->txtValue->text(), "X 3");
    EXPECT_EQ(badge(), std::to_string(price));
    EXPECT_FLOAT_EQ(opacity(c.button), 1.0f) << "affordable";
    ASSERT_TRUE(click(c.button));
    EXPECT_EQ(CoinManager::coin, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::COIN), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::Boosters[c.kind]), 4);
    EXPECT_EQ(booster->txtValue->text(), "X 4");
    EXPECT_EQ(badge(), "0") << "the menu's coin badge follows the purchase";
    EXPECT_TRUE(shown("PurchasePopup"));
    EXPECT_EQ(e().find("PurchasePopup")->findChild("Panel/txtTitle")->getComponent<engine::Text>()->text(), c.popup);
    for (std::size_t other = 0; other < StoredKeys::Boosters.size(); ++other) {
        if (other == c.kind) continue;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::Boosters[other]), 3) << other;
    }
    EXPECT_FLOAT_EQ(opacity(c.button), 0.4f) << "dimmed once the balance is spent";
}

TEST_P(BoosterShop, ACoinShortChangesNothingAndOnlyLogs) {
    const BuyCase& c = GetParam();
    const int coins = kBoosterPrices[c.kind] - 1;
    openShop(coins);
    EXPECT_FLOAT_EQ(opacity(c.button), 0.4f) << "dimmed while short";
    engine::Log::clear();
    ASSERT_TRUE(click(c.button)) << "still pressable";
    EXPECT_TRUE(logged("Khong du tien"));
    EXPECT_EQ(CoinManager::coin, coins);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::COIN), coins);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::Boosters[c.kind]), 3);
    EXPECT_EQ(item(c.button)->txtValue->text(), "X 3");
    EXPECT_EQ(badge(), std::to_string(coins));
    EXPECT_FALSE(shown("PurchasePopup")) << "no message for the player";
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoosterShop,
                         ::testing::Values(BuyCase{"Health", "btnBuyHealth", 0, "Health +1"},
                                           BuyCase{"Strength", "btnBuyStrength", 1, "Power +1"},
                                           BuyCase{"Kill", "btnBuyKill", 2, "Kill all +1"}),
                         testing_support::CaseName{});

}  // namespace
