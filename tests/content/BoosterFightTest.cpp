// The boosters in a real level fight, fired from the pause panel: each spends one stored
// count and resumes the fight; health and strength fire once a fight, kill as often as there
// are counts; an empty booster's button is covered and does nothing. Health restores the
// player, strength doubles every later hit on enemies only, and kill fells every enemy half
// a second of real time later, however slow or stopped the game is.
#include <array>
#include <string>

#include "combat/HealthScript.h"
#include "combat/SwapColorOnHit.h"
#include "content/Scenes.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickByName.h"
#include "engine/ui/Text.h"
#include "fighters/PlayerMovement.h"
#include "frame/BadLogic.h"
#include "frame/StoredKeys.h"
#include "modes/BoosterManager.h"
#include "modes/BoosterScript.h"
#include "modes/EnemiesManager.h"
#include "modes/GUIManager.h"
#include "modes/PauseGameScript.h"
#include "presentation/SlowMotionScript.h"
#include "tests/fighters/FighterFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"

namespace {

using engine::ClickResult;
using engine::PlayerPrefs;

// Both arrays are indexed by booster kind: 0 health, 1 strength, 2 kill. StoredKeys::Boosters and
// the manager's values are read with the same indices, so the orders must stay aligned.
constexpr std::array<const char*, 3> kButtons{"btnBoosterHealth", "btnBoosterStrength", "btnBoosterKill"};
constexpr std::array<const char*, 3> kCovers{"blockHealth", "blockStrength", "blockKill"};

struct BoosterFight : FighterFixture {
    // As a member, the store is constructed before the constructor body runs, so it is already in
    // place when the scenes are registered.
    testing_support::InstalledStore store;
    BoosterFight() { registerScenes(engine); }

    // The "Fight" level with these stored counts, its fight running, then paused.
    void startPaused(std::array<int, 3> counts) {
        // The counts are written before the scene loads, so that the new fight starts from them.
        for (std::size_t i = 0; i < counts.size(); ++i) PlayerPrefs::SetInt(StoredKeys::Boosters[i], counts[i]);
        ASSERT_TRUE(engine.loadSceneNow("Fight"));
        bool started = false;
        // The start button may not be clickable at once, so one click is tried per frame, for at
        // most 240 frames (4 seconds at 60 a second). The loop stops after the first click that
        // lands.
        for (int frame = 0; frame < 240 && !started; ++frame) {
            started = engine::clickByName(engine, "btnStartMission") == ClickResult::Clicked;
            engine.frame();
        }
        ASSERT_TRUE(started) << "the mission panel's start";
        // The pause flag is still set while the fight is being introduced. The 600-frame limit
        // turns a fight that never begins into a failed assertion instead of an endless loop.
        for (int frame = 0; frame < 600 && BadLogic::pause; ++frame) engine.frame();
        ASSERT_FALSE(BadLogic::pause) << "the fight runs";
        pause();
    }
    void pause() {
        GUIManager::Instance->click_Pause();
        engine.frame();
    }
    // Presses a booster button on the pause panel.
    ClickResult press(int index) {
        // The click's result is taken before the frame runs and returned after it. That one frame
        // is spent even when the click is refused, and the kill booster's timing below counts it.
        ClickResult result = engine::clickByName(engine, kButtons[static_cast<std::size_t>(index)]);
        engine.frame();
        return result;
    }
    // Reads the stored preference, not the manager's copy, so a count that was spent but not saved
    // would show up.
    static int stored(int index) { return PlayerPrefs::GetInt(StoredKeys::Boosters[static_cast<std::size_t>(index)]); }
    bool shown(const char* name) const {
        engine::GameObject* o = engine.find(name);
        return o && o->activeInHierarchy();
    }
    BoosterManager* manager() const { return engine.findObjectOfType<BoosterManager>(); }
    // The count on the button's tile, hidden or not.
    std::string countShown(int index) const {
        // The order has to follow the booster indices; the name check below catches a reference
        // wired to the wrong button.
        const engine::Ref<BoosterScript>* buttons[] = {&manager()->boosterHealth, &manager()->boosterStrengh,
                                                       &manager()->boosterKill};
        BoosterScript* button = buttons[index]->get();
        EXPECT_EQ(button->gameObject().name(), kButtons[static_cast<std::size_t>(index)]);
        return button->gameObject().findChild("Count/txtCount")->getComponent<engine::Text>()->text();
    }
    int enemiesStanding() const {
        int standing = 0;
        // Goes by each enemy's death flag, not the list's length, so a felled enemy still in the
        // list is not counted.
        for (const auto& enemy : EnemiesManager::Instance->enemies) {
            if (!enemy->getComponent<HealthScript>()->deathed) ++standing;
        }
        return standing;
    }
};

TEST_F(BoosterFight, TheFightStartsClearWithTheStoredCountsOnTheButtons) {
    // These flags are static and outlive a fight. Setting them all first makes the later false
    // checks prove that starting a fight clears them.
    BoosterManager::UsedSkill = BadLogic::useHealth = BadLogic::boosterStengh = true;
    startPaused({4, 0, 12});
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->values, (std::array<int, 3>{4, 0, 12}));
    EXPECT_FALSE(BoosterManager::UsedSkill);
    EXPECT_FALSE(BadLogic::useHealth);
    EXPECT_FALSE(BadLogic::boosterStengh);
    EXPECT_EQ(countShown(BoosterManager::kHealth), "4");
    EXPECT_EQ(countShown(BoosterManager::kStrength), "0");
    EXPECT_EQ(countShown(BoosterManager::kKill), "12");
}

struct LimitCase {
    const char* name;
    int index;
    int spentByTwo;  // counts two presses spend
};

// BoosterFight already brings the gtest fixture base, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BoosterLimits : public BoosterFight, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(BoosterLimits, EachPressSpendsOneUpToTheFightsLimit) {
    const LimitCase& c = GetParam();
    startPaused({10, 10, 10});
    ASSERT_EQ(press(c.index), ClickResult::Clicked);
    EXPECT_EQ(stored(c.index), 9) << "spent and saved at once";
    EXPECT_TRUE(BoosterManager::UsedSkill);
    EXPECT_FALSE(BadLogic::pause) << "the fight resumes";
    EXPECT_FALSE(shown("PausePanel"));
    pause();  // quickly, well inside the kill booster's half second
    ASSERT_TRUE(shown("PausePanel"));
    // The second click lands for every kind, because nine counts are left and the button stays
    // usable. The once-a-fight limit shows only in the count: health stays at 9, while kill goes
    // to 8.
    EXPECT_EQ(press(c.index), ClickResult::Clicked);
    EXPECT_EQ(stored(c.index), 10 - c.spentByTwo);
    EXPECT_EQ(manager()->values[static_cast<std::size_t>(c.index)], 10 - c.spentByTwo);
    EXPECT_EQ(countShown(c.index), std::to_string(10 - c.spentByTwo));
    for (int other = 0; other < 3; ++other) {
        if (other == c.index) continue;
        EXPECT_EQ(stored(other), 10) << other;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoosterLimits,
                         ::testing::Values(LimitCase{"HealthOnceAFight", BoosterManager::kHealth, 1},
                                           LimitCase{"StrengthOnceAFight", BoosterManager::kStrength, 1},
                                           LimitCase{"KillEveryTime", BoosterManager::kKill, 2}),
                         testing_support::CaseName{});

struct EmptyCase {
    const char* name;
    std::array<int, 3> counts;
    int empty;  // the index with no count
};

class EmptyBooster : public BoosterFight, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyBooster, IsCoveredAndDoesNothing) {
    const EmptyCase& c = GetParam();
    startPaused(c.counts);
    for (int i = 0; i < 3; ++i) {
        auto slot = static_cast<std::size_t>(i);
        // Cover and button must be opposites in every slot: with counts {5, 0, 5} only
        // blockStrength shows and only the strength button refuses input.
        EXPECT_EQ(shown(kCovers[slot]), i == c.empty) << kCovers[slot];
        EXPECT_EQ(engine.find(kButtons[slot])->getComponent<engine::Button>()->interactable, i != c.empty);
    }
    EXPECT_EQ(press(c.empty), ClickResult::NotClickable);
    // Going round the button tests the manager's own check of the count, not just the disabled
    // control.
    manager()->ActiveBooster(c.empty);  // even fired directly
    EXPECT_EQ(stored(c.empty), 0);
    EXPECT_FALSE(BoosterManager::UsedSkill);
    EXPECT_TRUE(BadLogic::pause) << "the pause panel stays";
    // 3 and -1 lie just outside the valid indices 0 to 2, one on each side.
    manager()->ActiveBooster(3);
    manager()->ActiveBooster(-1);
    EXPECT_FALSE(BoosterManager::UsedSkill) << "unknown kinds do nothing";
}

INSTANTIATE_TEST_SUITE_P(Kinds, EmptyBooster,
                         ::testing::Values(EmptyCase{"Health", {0, 5, 5}, 0}, EmptyCase{"Strength", {5, 0, 5}, 1},
                                           EmptyCase{"Kill", {5, 5, 0}, 2}),
                         testing_support::CaseName{});

TEST_F(BoosterFight, SpendingTheLastOneCoversItsButton) {
    startPaused({1, 1, 1});
    ASSERT_EQ(press(BoosterManager::kKill), ClickResult::Clicked);
    // The press resumed the fight and hid the panel. It has to be open again, because shown() is
    // false for anything under an inactive parent.
    pause();
    EXPECT_TRUE(shown("blockKill"));
    EXPECT_FALSE(shown("blockHealth"));
    EXPECT_EQ(press(BoosterManager::kKill), ClickResult::NotClickable);
}

TEST_F(BoosterFight, HealthRestoresThePlayer) {
    startPaused({2, 0, 0});
    HealthScript* health = PlayerMovement::Instance->gameObject().getComponent<HealthScript>();
    // Half the health is taken off first, and the assertion below confirms the loss, so the
    // restore has something to undo.
    health->changeHealth(health->health / 2);
    ASSERT_LT(PlayerMovement::Instance->perHealthLeft(), 100);
    ASSERT_EQ(press(BoosterManager::kHealth), ClickResult::Clicked);
    EXPECT_EQ(health->dame, 0);
    EXPECT_EQ(PlayerMovement::Instance->perHealthLeft(), 100);
    EXPECT_EQ(health->colorDame.a, 0) << "the damage colouring is cleared";
    EXPECT_TRUE(BadLogic::useHealth);
}

TEST_F(BoosterFight, StrengthDoublesLaterHitsOnEnemiesOnly) {
    startPaused({0, 1, 0});
    SwapColorOnHit* enemyPart = EnemiesManager::Instance->enemies.front()->getComponentInChildren<SwapColorOnHit>();
    SwapColorOnHit* playerPart = PlayerMovement::Instance->gameObject().getComponentInChildren<SwapColorOnHit>();
    ASSERT_NE(enemyPart, nullptr);
    ASSERT_NE(playerPart, nullptr);
    HealthScript* enemy = EnemiesManager::Instance->enemies.front()->getComponent<HealthScript>();
    HealthScript* player = PlayerMovement::Instance->gameObject().getComponent<HealthScript>();
    // The damage one hit of 1 deals.
    auto hit = [](SwapColorOnHit* part, HealthScript* on) {
        // Damage adds up in dame, so a hit is measured as a difference: the enemy's total goes
        // from 0 to 1 to 3, and the second hit reads as 2.
        int before = on->dame;
        part->changeHealth(1);
        return on->dame - before;
    };
    EXPECT_EQ(hit(enemyPart, enemy), 1) << "before the booster";
    ASSERT_EQ(press(BoosterManager::kStrength), ClickResult::Clicked);
    EXPECT_TRUE(BadLogic::boosterStengh);
    EXPECT_EQ(hit(enemyPart, enemy), 2);
    EXPECT_EQ(hit(playerPart, player), 1);
}

struct KillCase {
    const char* name;
    float timeScale;  // the game's speed while the kill booster waits
};

class KillBoosterWait : public BoosterFight, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillBoosterWait, IsHalfASecondOfRealTime) {
    const KillCase& c = GetParam();
    startPaused({0, 0, 1});
    ASSERT_GT(enemiesStanding(), 0);
    ASSERT_EQ(press(BoosterManager::kKill), ClickResult::Clicked);
    // A stopped game is reached through the pause panel, the other speeds through the slow-motion
    // script. Each branch runs exactly one frame, so the frame count since the press is the same
    // in all cases.
    if (c.timeScale == 0.0f) {
        pause();
    } else {
        SlowMotionScript::Instance->timeScale = c.timeScale;
        engine.frame();
    }
    // Confirms that the speed really took effect; otherwise the three cases could all run at
    // normal speed and still pass.
    ASSERT_EQ(engine.time().timeScale(), c.timeScale);
    engine.runFrames(24);  // with the two frames above: 0.43 s since the press
    EXPECT_GT(enemiesStanding(), 0) << "not yet";
    // Now 34 frames, about 0.57 seconds, have passed. A wait in game time would have reached only
    // about 0.11 seconds at speed 0.2 and would not move at all while paused.
    engine.runFrames(8);
    EXPECT_EQ(enemiesStanding(), 0);
    EXPECT_TRUE(BadLogic::win);
}

INSTANTIATE_TEST_SUITE_P(Speeds, KillBoosterWait,
                         ::testing::Values(KillCase{"Normal", 1.0f}, KillCase{"SlowMotion", 0.2f},
                                           KillCase{"Paused", 0.0f}),
                         testing_support::CaseName{});

}  // namespace
