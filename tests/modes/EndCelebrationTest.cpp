// A won level's end screen: the stars the missions earned pop in one by one on real time (the
// game stands still under the screen), never more than were earned, and the coins of this fight
// (the kills' and a replay's, paid as the screen opens) count up beside the balance, which
// counts up with them to the wallet's total. With reduce motion the stars fade in at full size.
#include <gtest/gtest.h>

#include <string>

#include "economy/Wallet.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"
#include "frame/CoinManager.h"
#include "frame/MatchEvents.h"
#include "frame/StoredKeys.h"
#include "modes/EndCelebration.h"
#include "settings/PlayOptions.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"
#include "tests/support/SavedStatics.h"

namespace {

using engine::GameObject;

constexpr int kBalanceBefore = 300;
constexpr int kKillCoins = 20;
constexpr int kReplayCoins = 30;

struct MotionCase {
    const char* name;
    bool reduceMotion;
};

class EndCelebrationRun : public ::testing::TestWithParam<MotionCase> {
protected:
    testing_support::SavedStatics statics;
    testing_support::QuietLog quiet;
    testing_support::InstalledStore installed;
    engine::Engine engine;
    EndCelebration* celebration = nullptr;

    EndCelebrationRun() {
        engine::PlayerPrefs::SetInt(StoredKeys::COIN, kBalanceBefore);
        CoinManager::GetCoin();
        Wallet::of(engine);
        GameObject* strip = engine.createObject("Rewards");
        strip->addComponent<engine::RectTransform>();
        celebration = strip->addComponent<EndCelebration>();
        for (int i = 0; i < EndCelebration::kStars; ++i) {
            GameObject* star = engine.createObject("Star" + std::to_string(i + 1), strip);
            star->addComponent<engine::RectTransform>();
            star->addComponent<engine::UiEffect>();
            star->setActive(false);
            celebration->litStars[static_cast<std::size_t>(i)] = star;
        }
        celebration->txtEarned = engine.createObject("txtCoinsEarned", strip)->addComponent<engine::Text>();
        celebration->txtBalance = engine.createObject("txtBalance", strip)->addComponent<engine::Text>();
        engine.frame();
    }

    // Frames of 1/60 s until `seconds` of real time have passed since now.
    void runFor(double seconds) { engine.runFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    std::string earnedText() const { return celebration->txtEarned->text(); }
    std::string balanceText() const { return celebration->txtBalance->text(); }
    const engine::RectTransform& star(int i) const {
        return *celebration->litStars[static_cast<std::size_t>(i)]->getComponent<engine::RectTransform>();
    }
};

}  // namespace

TEST_P(EndCelebrationRun, StarsPopOneByOneAndTheFightsCoinsCountUpBesideTheBalance) {
    PlayOptions::setReduceMotion(GetParam().reduceMotion);
    MatchEvents::publish(engine, match::CoinsEarned{kKillCoins});
    engine.frame();
    engine.time().setTimeScale(0.0f);
    // As the match controller opens the screen: the screen, then the missions' stars and the
    // replay's coins, delivered at the frame's next event point.
    celebration->begin();
    MatchEvents::publish(engine, match::StarsEarned{2});
    MatchEvents::publish(engine, match::CoinsEarned{kReplayCoins});
    engine.frame();
    const int total = kBalanceBefore + kKillCoins + kReplayCoins;
    EXPECT_EQ(celebration->starsShown(), 0);
    EXPECT_EQ(earnedText(), "+0");
    EXPECT_EQ(balanceText(), std::to_string(kBalanceBefore)) << "the balance before this fight's coins";

    runFor(EndCelebration::kFirstStar + 0.05);
    EXPECT_EQ(celebration->starsShown(), 1);
    if (GetParam().reduceMotion) {
        EXPECT_FLOAT_EQ(star(0).scale, 1.0f) << "no pop";
        EXPECT_LT(star(0).alpha, 1.0f) << "it fades in";
    } else {
        EXPECT_LT(star(0).scale, 1.0f) << "it pops in";
    }
    int earned = celebration->earnedShown();
    EXPECT_GT(earned, 0);
    EXPECT_LT(earned, kKillCoins + kReplayCoins) << "mid-count";
    EXPECT_EQ(earnedText(), "+" + std::to_string(earned));
    EXPECT_EQ(balanceText(), std::to_string(total - (kKillCoins + kReplayCoins - earned))) << "counting in step";

    runFor(EndCelebration::kStarStep);
    EXPECT_EQ(celebration->starsShown(), 2);
    runFor(2.0);
    EXPECT_EQ(celebration->starsShown(), 2) << "only the stars earned";
    EXPECT_FLOAT_EQ(star(1).scale, 1.0f);
    EXPECT_FLOAT_EQ(star(1).alpha, 1.0f);
    EXPECT_EQ(earnedText(), "+" + std::to_string(kKillCoins + kReplayCoins));
    EXPECT_EQ(balanceText(), std::to_string(total));
}

INSTANTIATE_TEST_SUITE_P(EndCelebration, EndCelebrationRun,
                         ::testing::Values(MotionCase{"WithMotion", false}, MotionCase{"ReduceMotion", true}),
                         testing_support::CaseName{});

TEST_F(EndCelebrationRun, OpeningAgainStartsFromNothing) {
    MatchEvents::publish(engine, match::StarsEarned{3});
    celebration->begin();
    runFor(3.0);
    EXPECT_EQ(celebration->starsShown(), 3);
    celebration->begin();
    engine.frame();
    EXPECT_EQ(celebration->starsShown(), 0);
}
