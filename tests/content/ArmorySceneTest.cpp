// The Armory: registered after the scenes that were there before it, it lays every weapon out
// free on the floor, in list order from left to right, with the player between them and a
// dummy past the right end of the row.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/StickWeaponScript.h"
#include "content/Scenes.h"
#include "content/WeaponTemplates.h"
#include "fighters/PlayerMovement.h"
#include "frame/SetupScript.h"
#include "tests/fighters/FighterFixture.h"
#include "tests/support/InstalledStore.h"

namespace {

struct ArmoryScene : FighterFixture {
    testing_support::InstalledStore store;
};

TEST_F(ArmoryScene, LaysEveryWeaponOutBetweenThePlayerAndTheDummy) {
    registerScenes(engine);
    const engine::SceneInfo* armory = engine.scenes().find("Armory");
    ASSERT_NE(armory, nullptr);
    EXPECT_GT(armory->buildIndex, engine.scenes().find("Options")->buildIndex);
    ASSERT_TRUE(engine.loadSceneNow("Armory"));
    engine.frame();

    std::vector<engine::GameObject*> row;
    for (StickWeaponScript* weapon : engine.findObjectsOfType<StickWeaponScript>()) {
        if (!weapon->isNunchakeChil) row.push_back(&weapon->gameObject());
    }
    std::sort(row.begin(), row.end(), [](engine::GameObject* a, engine::GameObject* b) {
        return a->transform().position().x < b->transform().position().x;
    });
    const std::vector<std::string_view>& names = weaponTemplateNames();
    ASSERT_EQ(row.size(), names.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(row[i]->name(), names[i]);
        EXPECT_EQ(row[i]->parent(), nullptr) << names[i] << " lies free";
        EXPECT_LT(row[i]->transform().position().y, 0.0f) << names[i] << " lies in the lower half";
    }
    ASSERT_NE(PlayerMovement::Instance.get(), nullptr);
    float player = PlayerMovement::Instance->gameObject().transform().position().x;
    EXPECT_GT(player, row.front()->transform().position().x);
    EXPECT_LT(player, row.back()->transform().position().x);
    int dummies = 0;
    for (SetupScript* fighter : engine.findObjectsOfType<SetupScript>()) {
        if (fighter->nameLayer_body == "Player") continue;
        ++dummies;
        EXPECT_GT(fighter->gameObject().transform().position().x, row.back()->transform().position().x);
    }
    EXPECT_EQ(dummies, 1);
}

}  // namespace
