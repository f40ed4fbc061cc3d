// The weapon templates: every name builds a free weapon of the shape the hands and the hit
// rules expect (root named by its template, tagged "Weapon_Stick", on layer 0, a body, a
// disabled weld and the swing trigger), the axe its blade child, the nunchaku its loose piece
// on a hinge; an unknown name builds nothing and says so.
#include "content/WeaponTemplates.h"

#include <gtest/gtest.h>

#include "combat/AutoStickAttack.h"
#include "combat/AxeColliderFix.h"
#include "combat/PistolWeaponScript.h"
#include "combat/StickWeaponScript.h"
#include "combat/TypeAttack.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/Vocabulary.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"

namespace {

// The name list, makeWeapon and the tests all work on one engine per test. The vocabulary is
// registered in the constructor, before a test body can build a weapon. Members are constructed in
// the order written, so the log guard exists before the engine and is released after it.
struct WeaponTemplates : ::testing::Test {
    testing_support::QuietLog quiet;
    engine::Engine engine;
    WeaponTemplates() { registerVocabulary(engine); }
};

TEST_F(WeaponTemplates, EveryNameBuildsAFreeWeapon) {
    // This is an ASSERT because an empty list would let the loop below pass without checking
    // anything. A template added or dropped must change this number.
    ASSERT_EQ(weaponTemplateNames().size(), 9u);
    float x = -20.0f;
    for (std::string_view name : weaponTemplateNames()) {
        // The x is advanced before it is used, so the nine weapons stand at -16, -12 and so on up
        // to 16, four units apart in the same engine. The 30 degrees are there so that a template
        // ignoring its angle fails.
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
        // The weld has to be present but switched off: a free weapon is joined to nothing.
        EXPECT_FALSE(weld->enabled()) << name;
        // The trigger is looked for on the child, so a box on the root cannot satisfy the check by
        // mistake.
        engine::GameObject* zone = root->findChild("AutoAttack");
        ASSERT_NE(zone, nullptr) << name;
        auto* trigger = zone->getComponent<engine::BoxCollider2D>();
        ASSERT_NE(trigger, nullptr) << name;
        EXPECT_TRUE(trigger->isTrigger()) << name;
    }
}

// What each template is to the hands and the hit rules: its attack kind, its grip and, for a
// firearm, whether it fires bursts.
struct KindCase {
    // Passed to makeWeapon as it stands, so it must be spelled exactly like a template name.
    const char* name;
    TYPE_ATTACK kind;
    bool isDagger;
    bool isBaton;
    bool isNunchake;
    bool firearm;
    // Read only when firearm is true; the test returns before it for the other rows.
    bool mac10;
};
// One row for each of the nine templates. Nothing ties this table to weaponTemplateNames, so a new
// template needs its row added here by hand.
const KindCase kKinds[] = {
    {"Stick", TYPE_ATTACK::STICK, false, false, false, false, false},
    {"Sword", TYPE_ATTACK::SWORD, false, false, false, false, false},
    {"Dagger", TYPE_ATTACK::DAGGER, true, false, false, false, false},
    {"Baton", TYPE_ATTACK::BATON, false, true, false, false, false},
    {"Gloves", TYPE_ATTACK::GLOVES, false, false, false, false, false},
    {"Nunchaku", TYPE_ATTACK::NUNCHAKU, false, false, true, false, false},
    {"Axe", TYPE_ATTACK::AXE, false, false, false, false, false},
    {"Pistol", TYPE_ATTACK::PISTOL, false, false, false, true, false},
    {"MachinePistol", TYPE_ATTACK::MAC10, false, false, false, true, true},
};

struct WeaponKinds : ::testing::TestWithParam<KindCase> {
    testing_support::QuietLog quiet;
    engine::Engine engine;
    WeaponKinds() { registerVocabulary(engine); }
};

// Builds the row's weapon and compares its scripts with the flags. The checks common to all
// templates come first, then the firearm part, which other rows leave early.
TEST_P(WeaponKinds, CarryTheirAttackKindGripAndGun) {
    const KindCase& c = GetParam();
    engine::GameObject* root = makeWeapon(engine, c.name, {0.0f, 0.0f});
    ASSERT_NE(root, nullptr);
    auto* kind = root->getComponent<TypeAttack>();
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->typeAttack, c.kind);
    auto* stick = root->getComponent<StickWeaponScript>();
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->isDagger, c.isDagger);
    EXPECT_EQ(stick->isBaton, c.isBaton);
    EXPECT_EQ(stick->isNunchake, c.isNunchake);
    // The root is never the loose piece, not even for the nunchaku, whose second half is an object
    // of its own.
    EXPECT_FALSE(stick->isNunchakeChil);
    EXPECT_NE(stick->colorNormal, stick->colorBlock) << "the accent stands apart";
    EXPECT_NE(root->findChild("AutoAttack")->getComponent<AutoStickAttack>(), nullptr);
    auto* gun = root->getComponent<PistolWeaponScript>();
    // Works in both directions: a Sword with a gun script fails just as a Pistol without one does.
    ASSERT_EQ(gun != nullptr, c.firearm);
    if (!gun) return;
    EXPECT_EQ(gun->MAC10, c.mac10);
    EXPECT_EQ(gun->Stick.get(), stick);
    for (const char* point : {"PosStart", "PosEnd", "PosForce", "Muzzle"}) {
        EXPECT_NE(root->findChild(point), nullptr) << point;
    }
    // Comparing with the children found by name shows that the script points at this weapon's own
    // points, not merely that the fields are filled.
    EXPECT_EQ(gun->posStart.get(), root->findChild("PosStart"));
    EXPECT_EQ(gun->posEnd.get(), root->findChild("PosEnd"));
    EXPECT_EQ(gun->posDirectionAdForce.get(), root->findChild("PosForce"));
    EXPECT_EQ(gun->sprMuzz.get(), root->findChild("Muzzle")->getComponent<engine::SpriteRenderer>());
    // Bullets leave the front of the barrel along the weapon's own x axis.
    engine::Vec2 barrel = (gun->posEnd->transform().position() - gun->posStart->transform().position()).xy();
    // The positions are in world space. They can stand for the weapon's own axes because this
    // weapon was built without passing an angle.
    EXPECT_GT(barrel.x, 0.0f);
    EXPECT_NEAR(barrel.y, 0.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Each, WeaponKinds, ::testing::ValuesIn(kKinds), testing_support::CaseName());

TEST_F(WeaponTemplates, TheAxeHeadIsAHarmlessBladeChildWhileFree) {
    engine::GameObject* axe = makeWeapon(engine, "Axe", {0.0f, 0.0f});
    engine::GameObject* blade = axe->findChild(names::AxeCollider);
    ASSERT_NE(blade, nullptr);
    // The tag is what sets the free blade apart from the root, which carries Weapon_Stick from the
    // start.
    EXPECT_EQ(blade->tag(), tags::Untagged);
    EXPECT_NE(blade->getComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_NE(blade->getComponent<AxeColliderFix>(), nullptr);
    ASSERT_NE(blade->getComponent<TypeAttack>(), nullptr) << "a held blade is a spike: it carries its kind";
    EXPECT_EQ(blade->getComponent<TypeAttack>()->typeAttack, TYPE_ATTACK::AXE);
}

TEST_F(WeaponTemplates, TheNunchakusLoosePieceHangsOnAHinge) {
    engine::GameObject* main = makeWeapon(engine, "Nunchaku", {0.0f, 0.0f});
    // Searched through the engine and not under the main piece, because the loose piece has no
    // parent: only the hinge joins the two.
    engine::GameObject* loose = engine.find("NunchakuChain");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_EQ(loose->tag(), tags::Weapon_Stick);
    auto* hinge = loose->getComponent<engine::HingeJoint2D>();
    ASSERT_NE(hinge, nullptr);
    // The hinge sits on the loose piece and names the main body, so looking for it on the main
    // piece would find nothing.
    EXPECT_EQ(hinge->connectedBody(), main->getComponent<engine::Rigidbody2D>());
    auto* mainStick = main->getComponent<StickWeaponScript>();
    auto* looseStick = loose->getComponent<StickWeaponScript>();
    ASSERT_NE(looseStick, nullptr);
    EXPECT_TRUE(looseStick->isNunchakeChil);
    // The link is kept on both sides, so each half can reach the other; a change to one side must
    // keep the other in step.
    EXPECT_EQ(looseStick->stickParent.get(), mainStick);
    EXPECT_EQ(mainStick->stickChil.get(), looseStick);
}

TEST_F(WeaponTemplates, AnUnknownNameBuildsNothingAndLogsIt) {
    EXPECT_EQ(makeWeapon(engine, "Trident", {0.0f, 0.0f}), nullptr);
    // The last line is read next, and back() on an empty list is undefined, so the test has to
    // stop here if nothing was logged.
    ASSERT_FALSE(engine::Log::lines().empty());
    EXPECT_NE(engine::Log::lines().back().text.find("\"Trident\""), std::string::npos);
}

}  // namespace
