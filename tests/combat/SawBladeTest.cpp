// A saw blade's sound: muted unless sound is on, played once when something starts touching it.
#include "combat/SawBladeScript.h"
#include "engine/audio/AudioSource.h"
#include "frame/StoredKeys.h"
#include "tests/combat/CombatFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"

using namespace engine;
using combat_test::CombatWorld;

namespace {

// Builds a saw blade with an audio source and a loose rock, then checks the source before and
// after the rock is moved onto the blade. Each case first puts a sound setting in the store, or
// leaves it out, and the blade must be muted to match.
struct SawCase {
    const char* name;
    bool soundStored;  // "SOUND" is stored at all
    int sound;
    bool muted;
};

class SawBlades : public ::testing::TestWithParam<SawCase>, public CombatWorld {
public:
    testing_support::InstalledStore store;
    AudioClip clip{"saw", 0.5, nullptr};

    SawBladeScript* saw(Vec2 at) {
        GameObject* blade = taggedBox(tags::SPIKES, at);
        auto* source = blade->addComponent<AudioSource>();
        source->setClip(&clip);
        auto* script = blade->addComponent<SawBladeScript>();
        script->ads = source;
        return script;
    }
};

TEST_P(SawBlades, SoundSwitchMutesTheBladeAndATouchPlaysItOnce) {
    const SawCase& c = GetParam();
    // Written before the blade is created, so the script finds the setting whenever it first reads
    // it.
    if (c.soundStored) store.store().setInt(StoredKeys::SOUND, c.sound);
    engine.beginConstruction();
    SawBladeScript* blade = saw({0.0f, 0.0f});
    GameObject* rock = engine.createObject("rock");
    rock->transform().setPosition(Vec2{5.0f, 0.0f});
    rock->addComponent<Rigidbody2D>();
    rock->addComponent<BoxCollider2D>()->setSize({0.5f, 0.5f});
    engine.endConstruction();
    engine.runFrames(2);
    AudioSource* source = blade->ads.get();
    EXPECT_EQ(source->mute(), c.muted);
    EXPECT_FALSE(source->isPlaying());
    // The rock is 0.5 wide, so at 0.3 it covers 0.05 to 0.55 and reaches into the blade's box. At
    // 5 it was clear of it, hence the silence before.
    rock->getComponent<Rigidbody2D>()->setPosition({0.3f, 0.0f});
    engine.runFrames(2);
    // Holds for the muted cases too: muting silences the source but does not keep it from
    // starting.
    EXPECT_TRUE(source->isPlaying());
}

void PrintTo(const SawCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Switch, SawBlades,
                         ::testing::Values(SawCase{"SoundOn", true, 1, false}, SawCase{"SoundOff", true, 0, true},
                                           SawCase{"NothingStored", false, 0, true}),
                         testing_support::CaseName{});

}  // namespace
