// The weapon templates: every name builds a free weapon of the shape the hands and the hit
// rules expect (root named by its template, tagged "Weapon_Stick", on layer 0, a body, a
// disabled weld and the swing trigger), the axe its blade child, the nunchaku its loose piece
// on a hinge; an unknown name builds nothing and says so.
#include "content/WeaponTemplates.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/Vocabulary.h"
#include "tests/engine/TestEngine.h"

namespace {

struct WeaponTemplates : ::testing::Test {
    testing_support::QuietLog quiet;
    engine::Engine engine;
    WeaponTemplates() { registerVocabulary(engine); }
};

TEST_F(WeaponTemplates, EveryNameBuildsAFreeWeapon) {
    ASSERT_EQ(weaponTemplateNames().size(), 9u);
    float x = -20.0f;
    for (std::string_view name : weaponTemplateNames()) {
        engine::GameObject* root = makeWeapon(engine, name, {x += 4.0f, 0.0f}, 30.0f);
        ASSERT_NE(root, nullptr) << name;
        EXPECT_EQ(root->name(), name);
        EXPECT_EQ(root->tag(), tags::Weapon_Stick) << name;
        EXPECT_EQ(root->layer(), 0) << name;
        EXPECT_NEAR(root->transform().rotation(), 30.0f, 1e-3f) << name;
        EXPECT_NE(root->getComponent<engine::Rigidbody2D>(), nullptr) << name;
        EXPECT_FALSE(root->getComponents<engine::BoxCollider2D>().empty()) << name;
        auto* weld = root->getComponent<engine::FixedJoint2D>();
        ASSERT_NE(weld, nullptr) << name;
        EXPECT_FALSE(weld->enabled()) << name;
        engine::GameObject* zone = root->findChild("AutoAttack");
        ASSERT_NE(zone, nullptr) << name;
        auto* trigger = zone->getComponent<engine::BoxCollider2D>();
        ASSERT_NE(trigger, nullptr) << name;
        EXPECT_TRUE(trigger->isTrigger()) << name;
    }
}

TEST_F(WeaponTemplates, TheAxeHeadIsAHarmlessBladeChildWhileFree) {
    engine::GameObject* axe = makeWeapon(engine, "Axe", {0.0f, 0.0f});
    engine::GameObject* blade = axe->findChild(names::AxeCollider);
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(blade->tag(), tags::Untagged);
    EXPECT_NE(blade->getComponent<engine::BoxCollider2D>(), nullptr);
}

TEST_F(WeaponTemplates, TheNunchakusLoosePieceHangsOnAHinge) {
    engine::GameObject* main = makeWeapon(engine, "Nunchaku", {0.0f, 0.0f});
    engine::GameObject* loose = engine.find("NunchakuChain");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_EQ(loose->tag(), tags::Weapon_Stick);
    auto* hinge = loose->getComponent<engine::HingeJoint2D>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->connectedBody(), main->getComponent<engine::Rigidbody2D>());
}

TEST_F(WeaponTemplates, AnUnknownNameBuildsNothingAndLogsIt) {
    EXPECT_EQ(makeWeapon(engine, "Trident", {0.0f, 0.0f}), nullptr);
    ASSERT_FALSE(engine::Log::lines().empty());
    EXPECT_NE(engine::Log::lines().back().text.find("\"Trident\""), std::string::npos);
}

}  // namespace
