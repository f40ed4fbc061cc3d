// A level's three missions on a headless engine: a stand-in player whose health share the
// test sets and the scene's MissionManager with two panels of real mission rows. Each case
// judges one fight, as the match controller describes it, and reads back what was stored,
// paid and shown.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "content/LevelMissions.h"
#include "content/screens/ScreenKit.h"
#include "economy/CompleteMissionScript.h"
#include "economy/LoadInfoMission.h"
#include "economy/MissionManager.h"
#include "economy/MissionScript.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "fighters/FighterHealth.h"
#include "fighters/PlayerMovement.h"
#include "frame/BadLogic.h"
#include "economy/Wallet.h"
#include "frame/CoinManager.h"
#include "frame/LevelProgress.h"
#include "frame/RAMMode.h"
#include "frame/StoredKeys.h"
#include "frame/Vocabulary.h"
#include "settings/Languages.h"
#include "settings/Localization1.h"
#include "tests/modes/MatchFixture.h"
#include "tests/support/CaseName.h"

using engine::PlayerPrefs;
using StoredKeys::MissionSlot;

namespace {

// The storage keys below and the RAMMode names set in the fixture are both built from this mode
// and level, so the tests read back the same entries that the judged fight writes.
constexpr const char* kMode = "Classic";
constexpr int kLevel = 2;
// The balance before each fight. Payments are measured as the difference from it.
constexpr int kCoins = 100;

// Returns the share exactly as a case sets it, so a fight can end right on a threshold such as 30
// without working out any damage.
struct StandInHealth : FighterHealth {
    int percent = 100;
    int perHealthLeft() const override { return percent; }
    void resetDame() override {}
    void RevivePlayer() override {}
};

// What was stored before the fight: the level's state and the three met flags.
struct Stored {
    // The level's state doubles as its star count: 1 to 3 are the stars of a level already won,
    // and the default is a level that is open but not won yet.
    int level = LEVEL_REACHABLE;
    bool flagA = false, flagB = false, flagC = false;
};

// The fight being judged.
struct Fight {
    // The defaults meet a default level's third mission, since 50 is over 30, and leave the
    // booster mission met too.
    int healthLeft = 50;
    float timer = 10.0f;
    bool boosterUsed = false;
};

// Both helpers go through StoredKeys, so a change of key format reaches the tests and the game
// together.
std::string flag(MissionSlot slot) { return StoredKeys::Mission(kMode, kLevel, slot); }
std::string levelKey() { return StoredKeys::Level(kMode, kLevel); }

// Members are destroyed in reverse order: the engine and its components go first, while the store
// and the saved statics still exist. Keep the engine declared after them.
struct MissionScene : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    match_test::MemoryStore store;
    engine::Engine engine;
    StandInHealth* health = nullptr;
    LoadInfoMission* panels[2] = {nullptr, nullptr};

    MissionScene() {
        // Instance is static and would outlast this engine's objects, so it is handed over before
        // open() creates a manager.
        statics.keep(MissionManager::Instance);
        registerVocabulary(engine);
        // Both flags say the languages are loaded already, and the dictionary is filled by hand.
        // The panel tests expect exactly these English words.
        Languages::isInitLanguages = true;
        Localization1::localizationLoaded = true;
        Localization1::dictionary = {};
        Localization1::Set("杀死所有的敌人", "Kill all enemies");
        Localization1::Set("不要使用任何帮助", "Use no booster");
        // The third mission's text is put together from two entries with the number between them:
        // "Finish with over " + "30" + " % health". The spaces at the ends belong to the keys as
        // well as to the texts.
        Localization1::Set("Finish with over ", "Finish with over ");
        Localization1::Set(" % health", " % health");
        Localization1::Set("Complete in ", "Complete in ");
        Localization1::Set(" seconds", " seconds");
        RAMMode::nameMode = kMode;
        RAMMode::nameLevel = std::to_string(kLevel);
        RAMMode::replay = false;
        BadLogic::win = BadLogic::lose = BadLogic::pause = false;
        CoinManager::coin = kCoins;
        Wallet::of(engine);  // replays pay into it
    }

    // Call this before open(), because the panels show the earlier flags as soon as the scene has
    // run its first frame. Only met flags are written; an unmet one stays an absent key, which
    // reads back as 0.
    static void storeBefore(const Stored& before) {
        PlayerPrefs::SetInt(levelKey(), before.level);
        const std::pair<MissionSlot, bool> flags[] = {
            {MissionSlot::A, before.flagA}, {MissionSlot::B, before.flagB}, {MissionSlot::C, before.flagC}};
        for (const auto& [slot, met] : flags) {
            if (met) PlayerPrefs::SetInt(flag(slot), 1);
        }
        PlayerPrefs::Save();
        // A level counts as a replay once it holds stars. A stored 2 makes the fight a replay that
        // pays coins, while LEVEL_REACHABLE makes it a first win that pays none.
        RAMMode::replay = before.level >= 1 && before.level <= 3;
    }

    // Builds one panel with three rows, a step apart. The prefix keeps the row names of the two
    // panels distinct: "missA" on the first, "mesA" on the end screen.
    LoadInfoMission* panel(const char* name, const char* prefix) {
        engine::GameObject* o = engine.createObject(name);
        auto* rows = o->addComponent<LoadInfoMission>();
        rows->missA = screens::missionRow(o, std::string(prefix) + "A", 0.0f);
        rows->missB = screens::missionRow(o, std::string(prefix) + "B", screens::kMissionRowStep);
        rows->missC = screens::missionRow(o, std::string(prefix) + "C", 2.0f * screens::kMissionRowStep);
        return rows;
    }

    // Builds the level scene with `level`'s third mission and runs its first frame.
    MissionManager& open(const LevelMissions& level = {}) {
        // The mission kind, its thresholds and both panels are assigned before construction ends
        // and the first frame runs, so the texts and marks read right after open() already come
        // from them.
        engine.beginConstruction();
        engine::GameObject* player = engine.createObject("Player");
        health = player->addComponent<StandInHealth>();
        player->addComponent<PlayerMovement>();
        panels[0] = panel("MissionPanel", "miss");
        panels[1] = panel("endgameNormal", "mes");
        auto* missions = engine.createObject("MissionManager")->addComponent<MissionManager>();
        missions->missC = level.missC;
        missions->rate_health_left = level.rate_health_left;
        missions->completeInSeconds = level.completeInSeconds;
        missions->loadInfo = {panels[0], panels[1]};
        engine.endConstruction();
        engine.frame();
        // Taken from Instance instead of the local pointer, so the tests drive the manager that
        // other code would find. The reference is good only while the engine lives.
        return *MissionManager::Instance.get();
    }

    // The fight ends as `fight` says: a win (the last enemy down) or a loss.
    void end(MissionManager& missions, const Fight& fight, bool win) {
        // Needs open() first, since health is null until then. The share is set before the
        // missions are judged because judging reads it from the player, while the booster and the
        // timer are passed in as facts.
        health->percent = fight.healthLeft;
        BadLogic::win = win;
        BadLogic::lose = !win;
        missions._setAllMisssion(win, FightFacts{win, fight.boosterUsed, fight.timer}, RAMMode::nameMode,
                                 RAMMode::nameLevel);
    }

    // The row's mark: 'Y' for the tick, 'X' for the cross, '?' when not exactly one shows.
    static char mark(const LoadInfoMission& rows, int slot) {
        // The slot must be 0 to 2, for A to C. The marks are read with activeSelf, so a hidden
        // panel still tells which mark it would show. Two marks or none give '?', which matches no
        // expected string.
        const engine::Ref<MissionScript>* all[] = {&rows.missA, &rows.missB, &rows.missC};
        const CompleteMissionScript& m = *(*all[slot])->completedMission.get();
        bool tick = m.checkY->gameObject().activeSelf();
        bool cross = m.checkX->gameObject().activeSelf();
        if (tick == cross) return '?';
        return tick ? 'Y' : 'X';
    }
    // Three characters in slot order make a string such as "YXY": A and C ticked, B crossed.
    static std::string marks(const LoadInfoMission& rows) {
        return {mark(rows, 0), mark(rows, 1), mark(rows, 2)};
    }
    static std::string text(const engine::Ref<MissionScript>& row) { return row->txtMission->text(); }
};

// The third mission at its threshold and one step past it.
struct ThresholdCase {
    const char* name;
    LevelMissions level;
    Fight fight;
    bool met;
};

// Each case opens its own level, so the thresholds come from the parameter and not from the
// fixture.
struct ThirdMission : MissionScene, ::testing::WithParamInterface<ThresholdCase> {};

// The fight is won without a booster, so the first two missions are met in each case and the third
// alone decides between 2 and 3 stars. With Health30At30 the share of 30 is not over 30, so the
// flag stays 0 and the level stores 2.
TEST_P(ThirdMission, IsMetOnlyInsideItsThreshold) {
    const ThresholdCase& c = GetParam();
    MissionManager& missions = open(c.level);
    end(missions, c.fight, true);
    EXPECT_EQ(missions.metNow(2), c.met);
    EXPECT_EQ(PlayerPrefs::GetInt(flag(MissionSlot::C)), c.met ? 1 : 0);
    EXPECT_EQ(PlayerPrefs::GetInt(levelKey()), c.met ? 3 : 2);
    EXPECT_TRUE(engine::Log::contains("perHealthLeft@" + std::to_string(c.fight.healthLeft)));
}

// Both thresholds are filled in although the kind picks one. Health30At31 takes 99 seconds against
// the 15 and is still met; Time15At15 ends with 1 % health against the 30 and is still met.
constexpr LevelMissions kHealth30{MISSION::HEALTH_LEFT, 30.0f, 15.0f};
constexpr LevelMissions kTime15{MISSION::COMPLETE_IN, 30.0f, 15.0f};
// Pins that the time limit counts in whole seconds: 15.9 acts as 15, so a fight of 15.5 seconds
// fails although it is below 15.9.
constexpr LevelMissions kTime15_9{MISSION::COMPLETE_IN, 30.0f, 15.9f};

// The health limit is exclusive (31 passes, 30 fails) and the time limit inclusive (15 passes,
// 15.01 fails). The last two rows hold a level with no settings of its own to the same limits as
// kHealth30.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, ThirdMission,
    ::testing::Values(ThresholdCase{"Health30At31", kHealth30, {31, 99.0f, false}, true},
                      ThresholdCase{"Health30At30", kHealth30, {30, 1.0f, false}, false},
                      ThresholdCase{"Health30At29", kHealth30, {29, 1.0f, false}, false},
                      ThresholdCase{"Time15At15", kTime15, {1, 15.0f, false}, true},
                      ThresholdCase{"Time15At15_01", kTime15, {100, 15.01f, false}, false},
                      ThresholdCase{"Time15_9At15", kTime15_9, {1, 15.0f, false}, true},
                      ThresholdCase{"Time15_9At15_5", kTime15_9, {100, 15.5f, false}, false},
                      ThresholdCase{"DefaultIsHealth30At31", LevelMissions{}, {31, 99.0f, false}, true},
                      ThresholdCase{"DefaultIsHealth30At30", LevelMissions{}, {30, 1.0f, false}, false}),
    testing_support::CaseName{});

// A won fight's stars and coins from what was stored before and what this fight met.
struct RatingCase {
    // A replay pays 10 coins for each mission met now or in an earlier run, and a first win pays
    // nothing, so coinsPaid follows from the flags after the win and the state before it.
    const char* name;
    Stored before;
    Fight fight;
    int stars;     // the stored level state after the win
    int coinsPaid;
    const char* flagsAfter;  // A, B, C: '1' stored, '0' not
};

struct Rating : MissionScene, ::testing::WithParamInterface<RatingCase> {};

// The stored state becomes the number of missions met now or before, but a replay never lowers it.
// With flags A and C stored and only A met now, the count is 2, the state stays 2 and 20 coins are
// paid.
TEST_P(Rating, StoresTheBestCountAndPaysReplays) {
    const RatingCase& c = GetParam();
    storeBefore(c.before);
    MissionManager& missions = open();
    end(missions, c.fight, true);
    EXPECT_EQ(PlayerPrefs::GetInt(levelKey()), c.stars);
    EXPECT_EQ(CoinManager::coin - kCoins, c.coinsPaid);
    // The fixture sets the balance in CoinManager only, so the stored one is compared just where a
    // payment should have written it.
    if (c.coinsPaid > 0) {
        EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::COIN), CoinManager::coin) << "saved at once";
    }
    // Joined in the order A, B, C, so a stored A and C read as "101".
    std::string flags;
    for (MissionSlot slot : {MissionSlot::A, MissionSlot::B, MissionSlot::C}) {
        flags += std::to_string(PlayerPrefs::GetInt(flag(slot)));
    }
    EXPECT_EQ(flags, c.flagsAfter);
}

constexpr Fight kAllMet{50, 10.0f, false};
// Fails the second mission by the booster and the third by 10 % health, which leaves only the
// first, met by winning.
constexpr Fight kBoosterAndLowHealth{10, 10.0f, true};

// RatingNeverFalls starts from 3 stars with no flags: this fight meets one mission, which pays 10
// and stores flag A, yet the 3 stars stay. In EarlierSecondCountsDespiteBooster the stored B makes
// up for the booster used now, so the count is 3.
INSTANTIATE_TEST_SUITE_P(
    Wins, Rating,
    ::testing::Values(
        RatingCase{"FirstWinAllMetPaysNothing", {}, kAllMet, 3, 0, "111"},
        RatingCase{"BoosterUsedFailsTheSecond", {}, {50, 10.0f, true}, 2, 0, "101"},
        RatingCase{"NeverWonTakesOneStar", {}, kBoosterAndLowHealth, 1, 0, "100"},
        RatingCase{"RatingTwoStaysTwo", {2, true, false, true}, kBoosterAndLowHealth, 2, 20, "101"},
        RatingCase{"RatingNeverFalls", {3, false, false, false}, kBoosterAndLowHealth, 3, 10, "100"},
        RatingCase{"ReplayOfThreeStarsPaysThirty", {3, true, true, true}, kBoosterAndLowHealth, 3, 30, "111"},
        RatingCase{"EarlierSecondCountsDespiteBooster", {1, true, true, false}, {50, 10.0f, true}, 3, 30, "111"},
        RatingCase{"ReplayRisesFromOneToThree", {1, true, false, false}, kAllMet, 3, 30, "111"}),
    testing_support::CaseName{});

// A replay's star coins on a balance near the top of int stop at the top.
TEST_F(MissionScene, AReplayPaysUpToTheTopOfTheBalanceAndNoFurther) {
    constexpr int kTop = std::numeric_limits<int>::max();
    storeBefore({3, true, true, true});
    MissionManager& missions = open();
    // Three met missions are worth 30 coins, but only 10 fit below the largest int. A plain
    // addition would overflow.
    CoinManager::coin = kTop - 10;
    end(missions, kAllMet, true);
    EXPECT_EQ(CoinManager::coin, kTop);
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::COIN), kTop);
}

TEST_F(MissionScene, ALossStoresNothingAndShowsTheFightsOutcome) {
    storeBefore({LEVEL_REACHABLE, false, false, true});
    RAMMode::replay = false;
    MissionManager& missions = open();
    // A copy, not a reference, so it keeps the entries as they were before the loss is judged.
    const auto keysBefore = PlayerPrefs::Store().entries();
    // The fight would meet all three missions if it were won. Lost, it fails the first, and the
    // tick for the second appears on the panels without its flag being stored.
    end(missions, kAllMet, false);
    EXPECT_EQ(PlayerPrefs::Store().entries(), keysBefore) << "no flags, no stars";
    EXPECT_EQ(CoinManager::coin, kCoins);
    EXPECT_EQ(marks(*panels[1]), "XYY") << "no kill, no booster, the health mission met before";
    EXPECT_EQ(marks(*panels[0]), "XYY");
}

// No fight is judged here, so the marks can come only from the stored flags: A and C ticked, B
// crossed.
TEST_F(MissionScene, PanelsShowTheTextsAndTheMarksOfEarlierRuns) {
    storeBefore({1, true, false, true});
    MissionManager& missions = open();
    for (LoadInfoMission* rows : panels) {
        EXPECT_EQ(text(rows->missA), "Kill all enemies");
        EXPECT_EQ(text(rows->missB), "Use no booster");
        EXPECT_EQ(text(rows->missC), "Finish with over 30 % health") << "in words";
        EXPECT_EQ(marks(*rows), "YXY");
    }
    EXPECT_FALSE(missions.evaluated());
    // Slot 1 is B, the one flag left out of the store.
    for (int slot = 0; slot < MissionManager::kMissions; ++slot) {
        EXPECT_EQ(missions.metBefore(slot), slot != 1) << slot;
    }
}

// The label and thresholdOf keep the fraction of 20.5. The first mission has no threshold, which
// reads as 0.
TEST_F(MissionScene, TheTimeMissionNamesItsSeconds) {
    MissionManager& missions = open({MISSION::COMPLETE_IN, 30.0f, 20.5f});
    EXPECT_EQ(text(panels[0]->missC), "Complete in 20.5 seconds");
    EXPECT_EQ(missions.kindOf(2), MISSION::COMPLETE_IN);
    EXPECT_FLOAT_EQ(missions.thresholdOf(2), 20.5f);
    EXPECT_FLOAT_EQ(missions.thresholdOf(0), 0.0f);
}

// Each row has a different reason: A was met before and now, B only now, and C neither time,
// because 10 % is not over 30. The result is "YYX" on both panels.
TEST_F(MissionScene, TheEndShowsMetNowOrBeforeOnBothPanels) {
    storeBefore({1, true, false, false});
    MissionManager& missions = open();
    end(missions, {10, 10.0f, false}, true);
    for (LoadInfoMission* rows : panels) EXPECT_EQ(marks(*rows), "YYX");
    EXPECT_TRUE(engine::Log::contains(std::string(kMode) + std::to_string(kLevel) + "sdasdasdasdasdasdasdas0"));
}

}  // namespace
