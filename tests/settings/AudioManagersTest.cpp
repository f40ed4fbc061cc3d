// The scene's sound players and the audio switches: the background track is never the last
// of several, a hit sound never overlaps itself, the damage sound restarts while the death
// sound layers over it, and changeInfo mutes by the "MUSIC" tag with a missing key read as
// off. The sound player survives a scene load and the newest one answers. A fight's end stops
// the music for its sting (a two-player match's end always has a winner), and the calm music
// under the panels plays quieter and is not restarted while it plays.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/BadLogic.h"
#include "frame/MatchEvents.h"
#include "frame/MatchKind.h"
#include "frame/StoredKeys.h"
#include "frame/Vocabulary.h"
#include "settings/MusicAndSoundMan.h"
#include "settings/MusicManager.h"
#include "settings/SoundManager.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"
#include "tests/support/SavedStatics.h"

using engine::AudioSource;
using engine::AudioSystem;
using engine::PlayerPrefs;

namespace {

// Members are destroyed in reverse order, so the engine and its components go first, while the
// stored settings and the saved statics are still in place.
struct AudioScene : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::InstalledStore store;
    engine::Engine e;
    // Refers to the audio system of the engine above, so it has to be declared after e.
    AudioSystem& audio = AudioSystem::of(e);

    // Recording is switched on before a test can play anything, so started() holds the complete
    // history of starts.
    AudioScene() {
        registerVocabulary(e);
        audio.setRecording(true);
    }
    // Puts each source on an object of its own. The parent matters to ChangeInfo, where only
    // sources below the audio object are switched.
    AudioSource* source(const char* name, engine::GameObject* parent = nullptr) {
        return e.createObject(name, parent)->addComponent<AudioSource>();
    }
    // Gives the clip names in the order they were started. A restart adds a second entry while a
    // track that simply plays on adds none, and the tests rely on this to tell the two apart.
    std::vector<std::string> started() const {
        std::vector<std::string> names;
        for (const auto& s : audio.started()) names.push_back(s.clip);
        return names;
    }
};

struct IndexRow {
    const char* name;
    int clips;
    std::set<int> drawn;
};

// AudioScene is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class RandomIndex : public AudioScene, public ::testing::WithParamInterface<IndexRow> {};

}  // namespace

TEST_P(RandomIndex, NeverTheLastOfSeveral) {
    auto* music = e.createObject("music")->addComponent<MusicManager>();
    for (int i = 0; i < GetParam().clips; ++i) {
        music->clipsBG.push_back(audio.addSilentClip("track" + std::to_string(i), 1.0));
    }
    std::set<int> drawn;
    // Comparing the set of 300 draws checks both directions: no forbidden index came up and no
    // allowed one is missing. With two equally likely indexes, missing one in 300 draws is
    // practically impossible.
    for (int i = 0; i < 300; ++i) drawn.insert(music->randomIndex());
    EXPECT_EQ(drawn, GetParam().drawn);
}

// A single clip is the exception to the rule, as index 0 is then also the last. Two clips leave
// only index 0, and three leave 0 and 1.
INSTANTIATE_TEST_SUITE_P(AudioManagers, RandomIndex,
                         ::testing::Values(IndexRow{"OneClip", 1, {0}}, IndexRow{"TwoClips", 2, {0}},
                                           IndexRow{"ThreeClips", 3, {0, 1}}),
                         testing_support::CaseName{});

TEST_F(AudioScene, PlayClipBGLoopsTheDrawnTrackAndStopMusicStopsIt) {
    auto* music = e.createObject("music")->addComponent<MusicManager>();
    music->admusicBG = source("bg");
    // With two clips the draw can only give index 0, so the test knows that "first" will play.
    music->clipsBG = {audio.addSilentClip("first", 1.0), audio.addSilentClip("last", 1.0)};
    music->playClipBG();
    // 120 frames are two seconds, twice the length of the clip, so a source that still plays must
    // be looping. The loop adds no entry to started().
    e.runFrames(120);
    EXPECT_TRUE(music->admusicBG->isPlaying());
    EXPECT_TRUE(music->admusicBG->loop());
    music->stopMusic();
    EXPECT_FALSE(music->admusicBG->isPlaying());
    EXPECT_EQ(started(), (std::vector<std::string>{"first"}));
    EXPECT_EQ(MusicManager::Instance.get(), music);
}

namespace {

struct StingRow {
    const char* name;
    bool twoPlayer;
    bool won;
    const char* sting;
};

class Stings : public AudioScene, public ::testing::WithParamInterface<StingRow> {};

// Builds a player whose results are predictable: a single fight track makes the draw certain, and
// the two volumes differ so that calm and fight music can be told apart. The background and the
// sting have separate sources, so stopping one leaves the other playing.
MusicManager* fightMusic(engine::Engine& e, AudioSystem& audio, AudioSource* background, AudioSource* sting) {
    auto* music = e.createObject("music")->addComponent<MusicManager>();
    music->admusicBG = background;
    music->clipsBG = {audio.addSilentClip("fight", 4.0)};
    music->volumeBG = 0.6f;
    music->clipCalm = audio.addSilentClip("calm", 4.0);
    music->volumeCalm = 0.35f;
    music->adSting = sting;
    music->clipWin = audio.addSilentClip("win", 1.5);
    music->clipLose = audio.addSilentClip("lose", 1.5);
    return music;
}

}  // namespace

TEST_P(Stings, TheFightsEndStopsTheMusicForItsSting) {
    // The kind of match is set up before the music player exists and before any result is
    // published.
    e.createObject("GameManager")->addComponent<MatchKind>()->TwoPlayerSolo = GetParam().twoPlayer;
    MusicManager* music = fightMusic(e, audio, source("bg"), source("sting"));
    e.frame();
    music->playClipBG();
    e.runFrames(10);
    if (GetParam().won) {
        MatchEvents::publish(e, match::FightWon{});
    } else {
        MatchEvents::publish(e, match::FightLost{});
    }
    // The result is read one frame after the event. The sting lasts 1.5 seconds, so it must still
    // be playing then.
    e.frame();
    EXPECT_FALSE(music->admusicBG->isPlaying());
    EXPECT_TRUE(music->adSting->isPlaying());
    EXPECT_EQ(started(), (std::vector<std::string>{"fight", GetParam().sting}));
}

// The last row publishes FightLost in a two-player match and still expects the winning sting.
INSTANTIATE_TEST_SUITE_P(AudioManagers, Stings,
                         ::testing::Values(StingRow{"Won", false, true, "win"}, StingRow{"Lost", false, false, "lose"},
                                           StingRow{"TwoPlayerEnd", true, false, "win"}),
                         testing_support::CaseName{});

TEST_F(AudioScene, TheCalmMusicIsQuieterAndKeepsPlaying) {
    MusicManager* music = fightMusic(e, audio, source("bg"), source("sting"));
    e.frame();
    music->playCalm();
    // Half a second into a four second track, so the second playCalm finds it still playing and
    // must leave it alone. The playClipBG after it does replace the track.
    e.runFrames(30);
    music->playCalm();
    music->playClipBG();
    ASSERT_EQ(started(), (std::vector<std::string>{"calm", "fight"})) << "the calm track went on, not restarted";
    // Compares the volumes recorded when the tracks started, set to 0.35 and 0.6 by fightMusic.
    EXPECT_LT(audio.started()[0].volume, audio.started()[1].volume);
    EXPECT_FALSE(audio.started()[0].muted);
}

// clipCalm is left unset, so playCalm has to fall back to clipsBG, where the single track makes
// the draw certain.
TEST_F(AudioScene, WithoutACalmTrackTheBackgroundTrackIsTheCalmMusic) {
    auto* music = e.createObject("music")->addComponent<MusicManager>();
    music->admusicBG = source("bg");
    music->clipsBG = {audio.addSilentClip("menu", 4.0)};
    music->playCalm();
    EXPECT_EQ(started(), (std::vector<std::string>{"menu"}));
}

// Calls the player first with neither sources nor clips, then with a source but an empty clip
// list. Both must do nothing, so there is no index to draw from an empty list.
TEST_F(AudioScene, NoTracksOrSourcesIsNothing) {
    auto* music = e.createObject("music")->addComponent<MusicManager>();
    music->playClipBG();
    music->PlayClip();
    music->stopMusic();
    music->admusicBG = source("bg");
    music->playClipBG();
    EXPECT_FALSE(music->admusicBG->isPlaying());
}

TEST_F(AudioScene, PlayClipHitDropsAHitWhileThePreviousPlays) {
    auto* sounds = e.createObject("sounds")->addComponent<SoundManager>();
    sounds->Audio_Hit = source("hit");
    sounds->clipHit = audio.addSilentClip("hit", 0.2);  // 12 frames
    e.frame();
    sounds->playClipHit();
    // The second hit comes at frame 6 of a 12 frame clip and is dropped. The third comes at frame
    // 12, when the clip has just ended, and starts; hence two starts exactly 12 frames apart.
    e.runFrames(6);
    sounds->playClipHit();
    e.runFrames(6);
    sounds->playClipHit();
    EXPECT_EQ(started(), (std::vector<std::string>{"hit", "hit"}));
    EXPECT_EQ(audio.started()[1].frame, audio.started()[0].frame + 12);
}

// Both sounds share Audio_Dame, so the order of the calls decides the outcome. After 30 frames the
// 0.2 second damage clip is over, while a 1 second death clip would still be heard. Silence in the
// first half therefore means that the damage sound cut the death sound off, and sound in the
// second half means that the death clip was laid over the damage.
TEST_F(AudioScene, DamageRestartsAndDeathLayersOverIt) {
    auto* sounds = e.createObject("sounds")->addComponent<SoundManager>();
    sounds->Audio_Dame = source("dame");
    sounds->clipDame = audio.addSilentClip("damage", 0.2);
    sounds->clipDead_Player = audio.addSilentClip("death", 1.0);
    e.frame();
    sounds->playClip_Dead();
    sounds->playClipDame();
    e.runFrames(30);
    EXPECT_FALSE(sounds->Audio_Dame->isPlaying()) << "the damage sound stopped the death sting";
    sounds->playClipDame();
    sounds->playClip_Dead();
    e.runFrames(30);
    EXPECT_TRUE(sounds->Audio_Dame->isPlaying()) << "the death sting plays on over the damage";
    EXPECT_EQ(started(), (std::vector<std::string>{"death", "damage", "damage", "death"}));
}

namespace {

struct SwitchRow {
    const char* name;
    std::optional<int> music, sound, vibration;  // nullopt: never written
    bool musicMuted, soundMuted, vibrates;
};

class ChangeInfo : public AudioScene, public ::testing::WithParamInterface<SwitchRow> {};

// Leaves the key out altogether when there is no value. Writing 0 instead would test a stored
// "off" and not a missing key.
void storeIfGiven(std::string_view key, std::optional<int> value) {
    if (value) PlayerPrefs::SetInt(key, *value);
}

}  // namespace

TEST_P(ChangeInfo, MutesByTagAndReadsAMissingKeyAsOff) {
    const SwitchRow& row = GetParam();
    storeIfGiven(StoredKeys::MUSIC, row.music);
    storeIfGiven(StoredKeys::SOUND, row.sound);
    storeIfGiven(StoredKeys::VIBRATION, row.vibration);
    // Starts from the opposite of the expected value, so the check below fails if changeInfo does
    // not write it.
    BadLogic::isVibration = !row.vibrates;
    engine::GameObject* root = e.createObject("Audio");
    AudioSource* music = source("music", root);
    music->gameObject().setTag(tags::MUSIC);
    AudioSource* effect = source("effect", root);
    AudioSource* outside = source("outside");
    // The sources are collected as the component is added, so music and effect have to exist by
    // now. No frame is run in between.
    auto* man = root->addComponent<MusicAndSoundMan>();
    AudioSource* late = source("late", root);  // made after the collection
    // Starts muted, so the row with everything on would show it if changeInfo reached this source.
    // The late source starts audible, and the muting rows do the same for it.
    outside->setMute(true);
    man->changeInfo();
    EXPECT_EQ(MusicAndSoundMan::Instance.get(), man);
    EXPECT_EQ(music->mute(), row.musicMuted);
    EXPECT_EQ(effect->mute(), row.soundMuted);
    EXPECT_EQ(man->isMusic, !row.musicMuted);
    EXPECT_EQ(man->isSound, !row.soundMuted);
    EXPECT_EQ(BadLogic::isVibration, row.vibrates);
    EXPECT_TRUE(outside->mute()) << "sources outside the object keep their own state";
    EXPECT_FALSE(late->mute()) << "sources made after the collection keep their own state";
}

// The last row stores 2 for music and vibration: only the value 1 reads as on, so both end up off.
INSTANTIATE_TEST_SUITE_P(AudioManagers, ChangeInfo,
                         ::testing::Values(SwitchRow{"AllOn", 1, 1, 1, false, false, true},
                                           SwitchRow{"SoundOffLeavesMusic", 1, 0, 0, false, true, false},
                                           SwitchRow{"MusicOffLeavesSound", 0, 1, 0, true, false, false},
                                           SwitchRow{"NeverWrittenIsOff", std::nullopt, std::nullopt,
                                                     std::nullopt, true, true, false},
                                           SwitchRow{"OnlyOneIsOn", 2, 1, 2, true, false, false}),
                         testing_support::CaseName{});

TEST_F(AudioScene, TheSoundPlayerSurvivesASceneLoadAndTheNewestAnswers) {
    // A Ref turns false once its object is destroyed, so the first player can still be asked about
    // after it has gone.
    std::vector<engine::Ref<SoundManager>> made;
    // Runs at every scene load and appends one player, so made[0] belongs to scene A and made[1]
    // to scene B.
    auto build = [&made](engine::Engine& engine) {
        made.emplace_back(engine.createObject("SoundManager")->addComponent<SoundManager>());
    };
    e.scenes().add("A", build);
    e.scenes().add("B", build);
    ASSERT_TRUE(e.loadSceneNow("A"));
    e.frame();
    EXPECT_EQ(SoundManager::Instance.get(), made[0].get());
    ASSERT_TRUE(e.loadScene("B"));
    e.frame();
    EXPECT_TRUE(made[0]) << "the first one lived through the load";
    // Right after the load both players exist. The older one is gone only after these further
    // frames, and Instance then gives the newer one.
    e.runFrames(2);
    EXPECT_EQ(SoundManager::Instance.get(), made[1].get());
    EXPECT_FALSE(made[0]) << "the one kept from the earlier scene went";
}
