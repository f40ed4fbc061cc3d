// A hit's pushes act over the slowed physics step: two fighters of the default tuning that
// run into each other in a fight with slow motion are knocked apart, not left tangled.
#include <cmath>

#include "combat/HealthScript.h"
#include "content/ArenaScenes.h"
#include "presentation/SlowMotionScript.h"
#include "tests/fighters/FighterFixture.h"

using namespace engine;

namespace {

struct SlowKnockback : FighterFixture {
    GameObject* player = nullptr;
    GameObject* enemy = nullptr;
    SlowMotionScript* slow = nullptr;

    void build() {
        engine.beginConstruction();
        buildArena(engine);
        FighterSettings mine = playerFighter();
        mine.control = FighterControl::Idle;
        mine.health = 100;
        FighterSettings theirs = opponentFighter(FighterControl::Idle);
        theirs.health = 100;
        player = spawn(mine, {-5.0f, -7.5f});
        enemy = spawn(theirs, {5.0f, -7.5f});
        slow = engine.createObject("SlowMotion")->addComponent<SlowMotionScript>();
        engine.endConstruction();
        engine.frame();
        slow->camstart = false;
        engine.time().setTimeScale(slow->timeScale);
    }
    float separation() const {
        return Vec2::distance(player->transform().position().xy(), enemy->transform().position().xy());
    }
    int damage() const { return player->getComponent<HealthScript>()->dame + enemy->getComponent<HealthScript>()->dame; }
};

TEST_F(SlowKnockback, FightersRunningIntoEachOtherAreKnockedApartAfterTheHit) {
    build();
    int frames = 0;
    while (damage() == 0 && frames < 300) {
        movementOf(player)->setHV(1.0f, 0.0f);
        movementOf(enemy)->setHV(-1.0f, 0.0f);
        engine.frame();
        ++frames;
    }
    ASSERT_GT(damage(), 0) << "the fighters met";
    EXPECT_TRUE(slow->slowingDown());
    float atHit = separation();
    float widest = atHit;
    for (int i = 0; i < 90; ++i) {  // 1.5 s of real time, steering let go
        movementOf(player)->setHV(0.0f, 0.0f);
        movementOf(enemy)->setHV(0.0f, 0.0f);
        engine.frame();
        widest = std::max(widest, separation());
    }
    // Out of each other's reach: a push over the slowed step that is too weak leaves them
    // within a unit of where the hit found them.
    EXPECT_GT(widest - atHit, 4.0f) << "apart by " << widest - atHit;
}

}  // namespace
