// The endless scene as the game builds it: the pool made and hidden before the fight and no
// object made during it, the kill counter " 1" (captioned "击杀 :") a real second after a kill
// with no coins paid, a revive that keeps the count, the best run stored only when beaten,
// the boosters covered, and the end of a run that has beaten the whole pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "combat/HealthScript.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/BadLogic.h"
#include "frame/CoinManager.h"
#include "frame/StoredKeys.h"
#include "frame/Vocabulary.h"
#include "modes/EndlessModeManager.h"
#include "modes/GUIManager.h"
#include "modes/GUIScreenSpace.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::GameObject;

struct Endless : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder data;
    Options options;
    std::unique_ptr<GameSession> session;

    // Builds the scene; its first frame has not run yet.
    void open(const std::string& scene = std::string(sceneNames::EndlessMode)) {
        options.dataDir = data.path().string();
        options.scene = scene;
        session = std::make_unique<GameSession>(options, true, nullptr);
        ASSERT_TRUE(session->ok());
    }
    engine::Engine& e() { return session->engine(); }
    EndlessModeManager& run() { return *EndlessModeManager::Instance_.get(); }
    double now() { return e().time().realtimeSinceStartup(); }

    template <class Done>
    bool runUntil(Done done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) session->frame();
        return done();
    }
    void runSeconds(double seconds) {
        double until = now() + seconds;
        while (now() < until - 1e-9) session->frame();
    }
    // Runs the opening (the scene's first frame freezes the match) and the countdown.
    void fight() {
        session->frame();
        ASSERT_TRUE(BadLogic::pause);
        ASSERT_TRUE(runUntil([] { return !BadLogic::pause; }, 60 * 10)) << "the countdown releases the fight";
    }
    void openAndFight() {
        open();
        fight();
    }
    std::vector<HealthScript*> standingEnemies() {
        std::vector<HealthScript*> out;
        for (GameObject* o : e().findGameObjectsWithTag(tags::Enemy)) {
            auto* health = o->getComponent<HealthScript>();
            if (health && !health->deathed) out.push_back(health);
        }
        return out;
    }
    HealthScript* playerHealth() { return e().findWithTag(tags::Player)->getComponent<HealthScript>(); }
    void killTheEnemy() {
        std::vector<HealthScript*> left = standingEnemies();
        ASSERT_EQ(left.size(), 1u) << "one enemy at a time";
        left.front()->death();
    }
    std::string counter() { return GUIScreenSpace::Instance->txtTime->text(); }
    std::string label(const char* tile) {
        GameObject* value = e().find(tile) ? e().find(tile)->findChild("Value") : nullptr;
        auto* text = value ? value->getComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    bool shown(const char* name) {
        GameObject* o = e().find(name);
        return o && o->activeInHierarchy();
    }
    // The player falls and the end screen comes up 5 real seconds later.
    void loseTheRun() {
        playerHealth()->death();
        ASSERT_TRUE(runUntil([this] { return shown("endLessModeGo"); }, 60 * 6));
    }
};

TEST_F(Endless, ThePoolIsMadeBeforeTheFightAndNothingIsMadeDuringIt) {
    open();
    session->frame();
    ASSERT_TRUE(EndlessModeManager::Instance_);
    ASSERT_EQ(run().transEnemy.size(), static_cast<std::size_t>(run().maxEnemy));
    EXPECT_EQ(run().maxEnemy, 30);
    for (const auto& centre : run().transEnemy) {
        ASSERT_TRUE(centre);
        EXPECT_FALSE(centre->parent()->activeSelf()) << "hidden until brought in";
        EXPECT_TRUE(centre->parent()->getComponent<HealthScript>()->endlessMode);
    }
    std::vector<engine::ObjectId> before;
    for (GameObject* o : e().allObjects()) {
        if (o) before.push_back(o->instanceId());
    }
    fight();
    for (int kill = 1; kill <= 3; ++kill) {
        killTheEnemy();
        runSeconds(1.5);
    }
    ASSERT_EQ(run().count, 3);
    for (GameObject* o : e().allObjects()) {
        if (!o) continue;
        EXPECT_NE(std::find(before.begin(), before.end(), o->instanceId()), before.end())
            << "\"" << o->name() << "\" was made during the fight";
    }
}

TEST_F(Endless, AKillShowsOnTheCounterASecondLaterAndPaysNothing) {
    openAndFight();
    EXPECT_EQ(GUIScreenSpace::Instance->txtTitleTime->text(), "Kills") << "the caption from the language table";
    EXPECT_FALSE(shown("txtCoin"));
    int coins = CoinManager::coin;
    killTheEnemy();
    double killed = now();
    EXPECT_TRUE(runUntil([&] { return now() >= killed + 0.95; }, 120));
    EXPECT_EQ(run().count, 0);
    EXPECT_TRUE(standingEnemies().empty());
    runSeconds(0.1);
    EXPECT_EQ(run().count, 1);
    EXPECT_EQ(counter(), " 1");
    EXPECT_EQ(standingEnemies().size(), 1u) << "the next enemy is in";
    EXPECT_EQ(CoinManager::coin, coins);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::COIN), coins);
}

TEST_F(Endless, ARevivedRunKeepsItsCountAndCountsOn) {
    openAndFight();
    killTheEnemy();
    runSeconds(1.1);
    loseTheRun();
    EXPECT_EQ(label("Kills"), "1");
    EXPECT_TRUE(shown("btnRellumAds"));
    GUIManager::Instance->revivePlayer();
    EXPECT_FALSE(shown("EndGamePanel"));
    EXPECT_EQ(run().count, 1);
    runSeconds(8.0);  // the revival holds the fighter for a while
    EXPECT_FALSE(playerHealth()->deathed);
    killTheEnemy();
    runSeconds(1.1);
    EXPECT_EQ(run().count, 2);
    EXPECT_EQ(counter(), " 2");
}

// The end screen shows the run's result alone: no level title over it, and a revive button
// with room for its caption.
TEST_F(Endless, TheEndScreenShowsTheRunAndTheReviveOffer) {
    openAndFight();
    loseTheRun();
    EXPECT_FALSE(shown("titleWin"));
    EXPECT_FALSE(shown("titleLose"));
    EXPECT_FALSE(shown("btnNextLevel"));
    ASSERT_TRUE(shown("btnRellumAds"));
    GameObject* caption = e().find("btnRellumAds")->findChild("Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_GT(caption->getComponent<engine::RectTransform>()->size.x, 300.0f);
}

// The end screen takes the loss banner's place (its title would sit over it), and once the
// revive offer is gone the run's counts close up in the middle, leaving no hole where it was.
TEST_F(Endless, TheEndScreenReplacesTheBannerAndClosesUpWithoutTheOffer) {
    openAndFight();
    playerHealth()->death();
    ASSERT_TRUE(runUntil([this] { return shown("txtBanner"); }, 60)) << "the loss banner comes first";
    ASSERT_TRUE(runUntil([this] { return shown("endLessModeGo"); }, 60 * 6));
    EXPECT_FALSE(shown("txtBanner")) << "no banner under the end screen's title";
    const engine::Vec2 output{1280.0f, 720.0f};
    auto middleY = [&](const char* name) {
        std::optional<engine::UiFrame> frame = engine::Canvas::locate(*e().find(name), output);
        return frame ? frame->pixels().center().y : -1.0f;
    };
    EXPECT_LT(middleY("Counts"), middleY("Result")) << "the counts above the offer";
    e().find("ReviveOffer")->setActive(false);
    session->frame();
    EXPECT_NEAR(middleY("Counts"), middleY("Result"), 0.5f) << "the counts alone sit in the middle";
}

struct BestCase {
    const char* name;
    int storedBest;
    int shownBest;  // after a run of one kill
};

class BestRun : public Endless, public ::testing::WithParamInterface<BestCase> {};

TEST_P(BestRun, IsStoredOnlyWhenBeaten) {
    const BestCase& c = GetParam();
    openAndFight();
    engine::PlayerPrefs::SetInt(StoredKeys::BESTKILL, c.storedBest);
    killTheEnemy();
    runSeconds(1.1);
    loseTheRun();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::BESTKILL), c.shownBest);
    EXPECT_EQ(label("Best"), std::to_string(c.shownBest));
    EXPECT_EQ(label("Kills"), "1");
}

INSTANTIATE_TEST_SUITE_P(Endless, BestRun,
                         ::testing::Values(BestCase{"BeatenIsStored", 0, 1}, BestCase{"TiedStays", 1, 1},
                                           BestCase{"HigherStays", 5, 5}),
                         testing_support::CaseName{});

TEST_F(Endless, ThePausePanelCoversTheBoosters) {
    openAndFight();
    GUIManager::Instance->click_Pause();
    EXPECT_TRUE(shown("panelBlockModeEndless"));
}

// A run that has beaten the whole pool ends as beaten: the win banner, then the endless end
// screen with every kill counted (the placed enemy and the two pooled ones) and no revive offer.
TEST_F(Endless, BeatingThePoolEndsTheRun) {
    open();
    e().findObjectOfType<EndlessModeManager>()->maxEnemy = 2;
    fight();
    for (int kill = 1; kill <= 2; ++kill) {
        killTheEnemy();
        runSeconds(1.1);
    }
    killTheEnemy();
    runSeconds(1.1);
    EXPECT_TRUE(BadLogic::win);
    EXPECT_EQ(run().count, 3);
    ASSERT_TRUE(runUntil([this] { return shown("endLessModeGo"); }, 60 * 6));
    EXPECT_EQ(label("Kills"), "3");
    EXPECT_FALSE(shown("btnRellumAds"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKeys::BESTKILL), 3);
}

}  // namespace
