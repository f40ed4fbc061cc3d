// The mode list: each card's star line, buying a mode with the coins it costs (or not), the
// chain of modes and the star total the list stores at menu start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/menu/ModeListPanel.h"
#include "modes/AutoTakeTotalStar.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/ClickByName.h"
#include "engine/ui/Text.h"
#include "frame/CoinManager.h"
#include "frame/RAMMode.h"
#include "frame/StoredKeys.h"
#include "modes/ButtonMode.h"
#include "modes/SelectModeManager.h"
#include "modes/SelectModeScript.h"
#include "services/GameSdkRellum.h"
#include "settings/Languages.h"
#include "settings/Localization1.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"
#include "tests/support/SavedStatics.h"
#include "tests/ui/UiFixture.h"

using engine::PlayerPrefs;

namespace {

// Builds the mode list on a test canvas from the descriptions in RAMMode::MODEINFOS and reads the
// outcome back from labels, buttons, logs and stored values. Stored values, descriptions and the
// coin count are the input: a case puts them in place first, then calls open(coins), which builds
// the panel and runs the frame in which the list picks them up. The lookups by mode key depend on
// that panel, so they come after open(coins). Cases about saving call installed.reopen() before
// reading, so that they see what reached the store and not what is merely in memory.
MODEINFO mode(std::string key, int levels, int price, std::string next = {}) {
    MODEINFO info;
    info.keyMode = key;
    info.nameUI = key;
    info.maxLevel = levels;
    info.price = price;
    info.imageMode = "modes/" + key;
    info.keyNext = std::move(next);
    return info;
}

// Writes levels[i] as the value of level i + 1, so {3, 2, 4} gives level 1 a 3, level 2 a 2 and
// level 3 a 4. Levels past the end of the vector keep what they had.
void store(const std::string& modeKey, const std::vector<int>& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        PlayerPrefs::SetInt(StoredKeys::Level(modeKey, static_cast<int>(i) + 1), levels[i]);
    }
    PlayerPrefs::Save();
}

// Every case starts with two modes: Classic, unlocked and free, and Dojo, locked at a price of
// 600. A case that wants other modes replaces RAMMode::MODEINFOS before it calls open(coins).
struct ModeSelect : ui_testing::UiFixture {
    testing_support::SavedStatics statics;
    testing_support::InstalledStore installed;
    engine::GameObject* panel = nullptr;
    engine::Text* coinLabel = nullptr;  // the menu's shared coin badge

    ModeSelect() {
        statics.keep(SelectModeManager::Instance, SelectModeScript::Instance);
        Languages::isInitLanguages = true;
        Localization1::localizationLoaded = true;
        Localization1::dictionary = {};
        PlayerPrefs::SetInt(StoredKeys::Classicunlocked, 1);
        // The value 4 marks a level that can be played but is not won yet; it adds no stars. The
        // values 1 to 3 are the stars of a won level.
        PlayerPrefs::SetInt(StoredKeys::Classic1, 4);
        PlayerPrefs::Save();
        RAMMode::MODEINFOS = {mode("Classic", 15, 0), mode("Dojo", 3, 600)};
    }
    // Builds the list on the canvas and runs its first frame (the menu start).
    void open(int coins) {
        // Stored before the list is built, because the coin label is expected to show this amount
        // as soon as the first frame has run.
        PlayerPrefs::SetInt(StoredKeys::COIN, coins);
        PlayerPrefs::Save();
        panel = buildModeListPanel(canvasObject);
        // The label lives outside the panel, so it has to be handed to the script by hand, and
        // before the frame that fills it.
        coinLabel = makeBox("txtCoin", {1700, 60}, {300, 80})->addComponent<engine::Text>();
        panel->getComponent<SelectModeScript>()->txtCoin = coinLabel;
        engine.frame();
    }
    // The key must belong to a listed mode: the helpers below use the returned page without
    // checking it.
    engine::GameObject* page(const std::string& key) { return panel->findChild("scrModes/Cards/page_" + key); }
    ButtonMode* button(const std::string& key) {
        engine::GameObject* o = page(key)->findChild("Card/btnMode_" + key);
        return o ? o->getComponent<ButtonMode>() : nullptr;
    }
    std::string text(const std::string& path) {
        engine::GameObject* o = panel->findChild(path);
        engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // Looks at the button's own active flag, not at its parents. A missing button is recorded as a
    // failure and then counts as hidden.
    bool unlockShown(const std::string& key) {
        engine::GameObject* o = page(key)->findChild("btnUnlock_" + key);
        EXPECT_NE(o, nullptr);
        return o && o->activeSelf();
    }
    // Overload for a mode key: tells whether the card's mode button takes clicks, while open(int)
    // builds the list.
    bool open(const std::string& key) { return button(key)->bttnMode->interactable; }
};

struct StarCase {
    const char* name;
    std::vector<int> stored;  // levels 1.. of a 15-level mode; the rest absent
    const char* line;
};

struct StarLine : ModeSelect, ::testing::WithParamInterface<StarCase> {};

// The levels are stored before the list opens, since the star line is filled during that first
// frame.
TEST_P(StarLine, CountsWonLevelsOnly) {
    store("Classic", GetParam().stored);
    open(0);
    EXPECT_EQ(text("scrModes/Cards/page_Classic/Card/btnMode_Classic/Stars/txtStars"), GetParam().line);
}

// The right-hand number is three stars for each of the 15 levels, 45. On the left, {3, 2, 4} gives
// 3 + 2 = 5, as the 4 is not a win, and {1, 0, 3, 0, 2} gives 6, so a gap does not stop the count.
INSTANTIATE_TEST_SUITE_P(Modes, StarLine,
                         ::testing::Values(StarCase{"ThreeTwoAndReachable", {3, 2, 4}, "5/45"},
                                           StarCase{"FreshMode", {4}, "0/45"},
                                           StarCase{"WonGapsAndLocked", {1, 0, 3, 0, 2}, "6/45"},
                                           StarCase{"AllThreeStars", std::vector<int>(15, 3), "45/45"}),
                         testing_support::CaseName{});

struct BuyCase {
    const char* name;
    int coins;
    bool bought;
};

struct Buying : ModeSelect, ::testing::WithParamInterface<BuyCase> {};

TEST_P(Buying, TakesThePriceOrChangesNothing) {
    const BuyCase& c = GetParam();
    open(c.coins);
    EXPECT_EQ(coinLabel->text(), std::to_string(c.coins));
    EXPECT_FALSE(open("Dojo"));
    ASSERT_TRUE(unlockShown("Dojo"));
    EXPECT_EQ(text("scrModes/Cards/page_Dojo/btnUnlock_Dojo/Face/txtPrice"), "600");
    // Emptied here so that the log checks below see nothing but the purchase attempt.
    engine::Log::clear();

    // Goes through the button's event rather than the handler, so the wiring between the two is
    // covered as well.
    button("Dojo")->bttnUnlock->onClick.invoke();

    // With 600 coins 0 are left; with 599 nothing is taken and 599 stay.
    const int left = c.bought ? c.coins - 600 : c.coins;
    EXPECT_EQ(CoinManager::coin, left);
    EXPECT_EQ(coinLabel->text(), std::to_string(left));
    installed.reopen();  // what was saved, as the next start reads it
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::COIN), left);
    EXPECT_EQ(PlayerPrefs::GetInt("Dojounlocked"), c.bought ? 1 : 0);
    // A purchase also makes the mode's first level playable, value 4. Without one, neither key
    // exists and both read as 0.
    EXPECT_EQ(PlayerPrefs::GetInt("Dojo1"), c.bought ? 4 : 0);
    EXPECT_EQ(button("Dojo")->unlocked, c.bought);
    EXPECT_EQ(open("Dojo"), c.bought);
    EXPECT_EQ(unlockShown("Dojo"), !c.bought);
    ButtonMode* dojo = button("Dojo");
    // Colour 0 is the title of an open mode, colour 1 that of a locked one.
    EXPECT_TRUE(dojo->txtTitle->color == dojo->colors[c.bought ? 0 : 1]);
    EXPECT_EQ(engine::Log::contains("Khong du tien unlock mode"), !c.bought);
    EXPECT_EQ(engine::Log::contains("提示信息:金币不足，无法解锁！！！"), !c.bought);
    // A missing Sdk object or toast counts as not shown, which is what a successful purchase
    // expects.
    engine::GameObject* toast = engine.find("Sdk") ? engine.find("Sdk")->findChild("Toast") : nullptr;
    EXPECT_EQ(toast && toast->activeSelf(), !c.bought);
}

// The two sides of the limit: having exactly the price is enough, one coin less is not.
INSTANTIATE_TEST_SUITE_P(Modes, Buying,
                         ::testing::Values(BuyCase{"ExactlyThePrice", 600, true}, BuyCase{"OneCoinShort", 599, false}),
                         testing_support::CaseName{});

TEST_F(ModeSelect, UnlockingAnUnlockedModeDoesNothing) {
    PlayerPrefs::SetInt("Dojounlocked", 1);
    store("Dojo", {2});
    // 5000 coins would cover the price of 600, so it is the unlocked state that stops the purchase
    // and not a lack of money.
    open(5000);
    ASSERT_TRUE(open("Dojo"));
    engine::Log::clear();
    button("Dojo")->onClick_bttnUnlock();
    EXPECT_EQ(CoinManager::coin, 5000);
    // A purchase writes 4 to the first level, which would wipe out the 2 stars stored here.
    EXPECT_EQ(PlayerPrefs::GetInt("Dojo1"), 2) << "a won first level keeps its stars";
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(ModeSelect, LockedCardsTakeNoClicksAndOpenOnesDo) {
    open(0);
    EXPECT_EQ(engine::clickByName(engine, "btnMode_Classic"), engine::ClickResult::Clicked);
    // The click on Classic has made it the current mode, with its 15 levels.
    EXPECT_EQ(RAMMode::maxlevel, 15);
    EXPECT_EQ(engine::clickByName(engine, "btnMode_Dojo"), engine::ClickResult::NotClickable);
}

TEST_F(ModeSelect, ChainsEachModeToTheNextAndTheLastKeepsItsOwn) {
    // Replaced before open, because the chain is built at menu start. "Stale" must give way to the
    // following mode's key, while "Later" stays, as nothing follows Night.
    RAMMode::MODEINFOS = {mode("Classic", 5, 0, "Stale"), mode("Dojo", 3, 600), mode("Night", 2, 900, "Later")};
    open(0);
    SelectModeManager* list = SelectModeManager::Instance.get();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetKeyNextMode("Classic"), "Dojo");
    EXPECT_EQ(list->GetKeyNextMode("Dojo"), "Night");
    EXPECT_EQ(list->GetKeyNextMode("Night"), "Later");
    EXPECT_EQ(list->GetInfoMode("Dojo").price, 600);
    // An unknown key yields an empty description, not an error, so callers can tell by the empty
    // keyMode.
    MODEINFO none = list->GetInfoMode("Unknown");
    EXPECT_TRUE(none.keyMode.empty());
    EXPECT_TRUE(none.nameUI.empty());
    EXPECT_EQ(none.maxLevel, 0);
    ASSERT_EQ(RAMMode::MODEINFOS.size(), 3u);
    EXPECT_EQ(RAMMode::MODEINFOS[0].keyNext, "Dojo") << "the registry holds the chained descriptions";
}

// Descriptions past the last button are not searched.
TEST_F(ModeSelect, SearchesOnlyAsManyDescriptionsAsButtons) {
    open(0);
    SelectModeManager* list = SelectModeManager::Instance.get();
    // Adds a third description but no button. With two buttons the search ends after Classic and
    // Dojo.
    list->modeINFO.push_back(mode("Extra", 2, 0));
    EXPECT_TRUE(list->GetInfoMode("Extra").keyMode.empty());
    EXPECT_EQ(list->GetInfoMode("Dojo").keyMode, "Dojo");
}

TEST_F(ModeSelect, MenuStartStoresTheStarTotalOfAllModes) {
    store("Classic", {3, 2, 4});
    PlayerPrefs::SetInt("Dojounlocked", 1);
    store("Dojo", {1, 4});
    // A wrong old total: it must be replaced, not added to. Classic brings 3 + 2 and Dojo 1, which
    // makes 6.
    PlayerPrefs::SetInt(StoredKeys::TOTALSTAR, 99);
    PlayerPrefs::Save();
    open(0);
    EXPECT_EQ(CoinManager::totalStar, 6);
    installed.reopen();
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::TOTALSTAR), 6);
}

// The star total taken from the buttons under it, whoever set them up.
TEST_F(ModeSelect, AutoTakeTotalStarAddsTheButtonsBelowIt) {
    engine.beginConstruction();
    engine::GameObject* list = engine.createObject("List");
    for (int stars : {4, 7}) {
        // Each button sits on a page of its own, two levels below the list, so looking at direct
        // children would find none.
        engine::GameObject* o = engine.createObject("Mode", engine.createObject("Page", list));
        o->addComponent<ButtonMode>()->numStarActive = stars;
    }
    // Added inside the construction block, after both buttons have their star counts, so the sum
    // taken when it starts is 4 + 7 = 11.
    list->addComponent<AutoTakeTotalStar>();
    engine.endConstruction();
    engine.frame();
    EXPECT_EQ(CoinManager::totalStar, 11);
    installed.reopen();
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::TOTALSTAR), 11);
}

}  // namespace
