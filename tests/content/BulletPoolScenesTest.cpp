// Every fight scene holds one bullet pool, built before its first frame, and walls that stop
// bullets; the other scenes hold none.
#include <gtest/gtest.h>

#include "combat/BulletPistol.h"
#include "combat/BulletPoolingManager.h"
#include "combat/TypeAttack.h"
#include "content/BulletTemplates.h"
#include "content/Scenes.h"
#include "engine/physics/Collider2D.h"
#include "tests/fighters/FighterFixture.h"
#include "tests/support/InstalledStore.h"

namespace {

// Loads every registered scene in turn on one engine, runs a single frame of each, and lets the
// presence of an object named "Arena" decide which checks apply.
struct BulletPoolScenes : FighterFixture {
    testing_support::InstalledStore store;
};

TEST_F(BulletPoolScenes, EveryFightSceneHasOnePoolAndPlatformWalls) {
    registerScenes(engine);
    int fightScenes = 0;
    for (const engine::SceneInfo& scene : engine.scenes().all()) {
        SCOPED_TRACE(scene.name);
        // A failed ASSERT ends the whole test, so the scenes after it go unchecked.
        ASSERT_TRUE(engine.loadSceneNow(scene.name));
        engine.frame();
        auto pools = engine.findObjectsOfType<BulletPoolingManager>();
        engine::GameObject* arena = engine.find("Arena");
        if (!arena) {
            EXPECT_TRUE(pools.empty()) << "no fight, no bullets";
            continue;
        }
        ++fightScenes;
        ASSERT_EQ(pools.size(), 1u);
        BulletPoolingManager* pool = pools.front();
        // Instance must follow the scene just loaded, not a pool from an earlier pass of the loop.
        EXPECT_EQ(BulletPoolingManager::Instance.get(), pool);
        ASSERT_EQ(pool->go.size(), static_cast<std::size_t>(bulletTuning::kNumberBullet));
        EXPECT_EQ(pool->inFlight(), 0);
        EXPECT_NE(pool->ad.get(), nullptr);
        for (std::size_t i = 0; i < pool->go.size(); ++i) {
            engine::GameObject* bullet = pool->go[i].get();
            ASSERT_NE(bullet, nullptr);
            EXPECT_EQ(bullet->name(), "Bullet");
            EXPECT_TRUE(bullet->compareTag(tags::SPIKES));
            EXPECT_FALSE(bullet->activeSelf());
            ASSERT_NE(bullet->getComponent<TypeAttack>(), nullptr);
            EXPECT_EQ(bullet->getComponent<TypeAttack>()->typeAttack, TYPE_ATTACK::BULLET);
            // The two lists run in parallel: entry i of bulletPistol has to be the component on
            // bullet i.
            EXPECT_EQ(pool->bulletPistol[i].get(), bullet->getComponent<BulletPistol>());
        }
        // This covers every collider the arena returns, so one added there for another purpose
        // also needs the platform tag.
        for (engine::Collider2D* wall : arena->getComponentsInChildren<engine::Collider2D>()) {
            EXPECT_TRUE(wall->gameObject().compareTag(tags::platform)) << wall->gameObject().name();
        }
    }
    // Without this floor the test would pass even if no scene had an "Arena"; adding fight scenes
    // keeps it true.
    EXPECT_GE(fightScenes, 8);
}

}  // namespace
