// A weapon's strike trigger: which side's zones make it swing, and once per swing lock.
#include "tests/combat/WeaponFixture.h"
#include "tests/support/CaseName.h"

using namespace engine;
using combat_test::Kind;
using combat_test::WeaponWorld;

namespace {

struct StrikeCase {
    const char* name;
    bool ofPlayer;
    std::string_view zoneTag;
    bool swings;
};

class StrikeTriggers : public ::testing::TestWithParam<StrikeCase>, public WeaponWorld {};

TEST_P(StrikeTriggers, WeaponSwingsAtTheOpposingSidesZoneOnly) {
    const StrikeCase& c = GetParam();
    engine.beginConstruction();
    StickWeaponScript* stick = weapon(Kind::Stick, {0.0f, 0.0f});
    GameObject* zone = engine.createObject("Zone");
    zone->setTag(c.zoneTag);
    zone->transform().setPosition(Vec2{1.5f, 0.0f});
    auto* circle = zone->addComponent<CircleCollider2D>();
    circle->setTrigger(true);
    circle->setRadius(1.0f);
    zone->setActive(false);
    engine.endConstruction();
    engine.runFrames(1);
    stick->used = true;
    stick->ofPlayer = c.ofPlayer;
    zone->setActive(true);
    engine.runFrames(2);
    EXPECT_EQ(stick->attacked, c.swings);
    // A swing throws the weapon at the zone.
    if (c.swings) {
        EXPECT_GT(stick->body()->velocity().x, 0.0f);
    }
}

void PrintTo(const StrikeCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Sides, StrikeTriggers,
                         ::testing::Values(StrikeCase{"EnemyWeaponAtPlayerZone", false, tags::SLOW_PLAYER, true},
                                           StrikeCase{"EnemyWeaponIgnoresEnemyZone", false, tags::SLOWTRIGGER, false},
                                           StrikeCase{"PlayerWeaponAtEnemyZone", true, tags::SLOWTRIGGER, true},
                                           StrikeCase{"PlayerWeaponIgnoresPlayerZone", true, tags::SLOW_PLAYER, false}),
                         testing_support::CaseName{});

// A weapon that is swinging ignores further entries; it never queues a swing.
TEST(StrikeTrigger, SwingingWeaponIgnoresEntries) {
    WeaponWorld w;
    w.engine.beginConstruction();
    StickWeaponScript* stick = w.weapon(Kind::Stick, {0.0f, 0.0f});
    GameObject* zone = w.engine.createObject("Zone");
    zone->setTag(tags::SLOW_PLAYER);
    zone->transform().setPosition(Vec2{1.5f, 0.0f});
    auto* circle = zone->addComponent<CircleCollider2D>();
    circle->setTrigger(true);
    zone->setActive(false);
    w.engine.endConstruction();
    w.engine.runFrames(1);
    stick->attack_Stick({0.0f, 1.0f}, {0.0f, 0.0f});
    Vec2 before = stick->body()->velocity();
    zone->setActive(true);
    w.engine.runFrames(1);
    // Only the first swing's push: the entry during the swing adds no sideways push.
    EXPECT_FLOAT_EQ(stick->body()->velocity().x, before.x);
    w.runSeconds(1.1);
    EXPECT_FALSE(stick->attacked);
}

}  // namespace
