// Audio sources keep their state on the engine's real clock whether or not a device plays
// them: a clip sounds for its length, loops until stopped, pauses and resumes where it was,
// layers one-shots, and every start is recorded. Clips load once by name; a missing device
// or file is a log line, never a failure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

using engine::AudioSource;
using engine::AudioSystem;

using testing_support::ScopedEnv;

namespace {

// Members build in declaration order and die in reverse: the engine must exist before the audio
// system is fetched from it, the clip and the source come from those two, and the log stays quiet
// until the engine is gone. Moving a member above one it uses would read it before it is built.
struct Sources : ::testing::Test {
    testing_support::QuietLog quiet;
    engine::Engine e;
    AudioSystem& audio = AudioSystem::of(e);
    const engine::AudioClip* half = audio.addSilentClip("half", 0.5);  // 30 frames at 60 fps
    AudioSource* source = e.createObject("source")->addComponent<AudioSource>();

    void SetUp() override {
        e.frame();
        source->setClip(half);
    }
};

}  // namespace

// At 60 fps, 29 frames are about 0.483 s of the 0.5 s clip, so it still sounds; the 30th frame
// reaches the full length, and reaching it already counts as ended.
TEST_F(Sources, AClipSoundsForItsLengthOnTheEnginesClock) {
    source->play();
    e.runFrames(29);
    EXPECT_TRUE(source->isPlaying());
    e.runFrames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Sources, RealTimeNotGameTime) {
    // Slow motion does not stretch a sound.
    e.time().setTimeScale(0.05f);
    source->play();
    // These 30 frames are 0.5 s of real time but only 0.025 s of game time at this scale, so a
    // source counting game time would still be playing here.
    e.runFrames(30);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Sources, ALoopPlaysUntilStopped) {
    source->setLoop(true);
    source->play();
    // 200 frames are about 3.3 s, more than six lengths of the clip, so a loop that restarted only
    // once would be caught.
    e.runFrames(200);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
}

// Playing 20 of the clip's 30 frames leaves 10. The 100 paused frames are longer than the whole
// clip, so they must not count; after resuming, 8 frames fall short of the end and 12 pass it. A
// restart from the beginning would still sound after those 12.
TEST_F(Sources, PauseHoldsThePlaceAndPlayResumesIt) {
    source->play();
    e.runFrames(20);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    e.runFrames(100);
    source->play();
    e.runFrames(8);
    EXPECT_TRUE(source->isPlaying()) << "a third of a second was left";
    e.runFrames(4);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Sources, OneShotsLayerOverTheClipAndStopEndsAll) {
    const engine::AudioClip* longer = audio.addSilentClip("longer", 1.0);
    audio.setRecording(true);
    source->play();
    source->playOneShot(longer);
    // 40 frames are about 0.67 s: past the 0.5 s clip, short of the 1 s one-shot, so only the
    // one-shot can keep the source playing.
    e.runFrames(40);
    EXPECT_TRUE(source->isPlaying()) << "the one-shot outlasts the clip";
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(audio.started().size(), 2u);
    EXPECT_EQ(audio.started()[0].clip, "half");
    EXPECT_EQ(audio.started()[1].clip, "longer");
    // Both starts came before any of the 40 frames ran, so the recorded frame is the present count
    // less 40.
    EXPECT_EQ(audio.started()[0].frame, e.time().frameCount() - 40);
}

TEST_F(Sources, NothingWithoutAClipOrOnAnInactiveObject) {
    source->setClip(nullptr);
    source->play();
    source->playOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    // The clip is put back so that the inactive object is the only thing left to keep play() from
    // starting.
    source->setClip(half);
    source->gameObject().setActive(false);
    source->play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Sources, MuteAndVolumeKeepTheStateAndTagIsTheObjects) {
    // Volume is held to at most 1, so 2 reads back as 1.
    source->setVolume(2.0f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->setMute(true);
    source->play();
    EXPECT_TRUE(source->isPlaying()) << "a muted source still plays, unheard";
    EXPECT_TRUE(source->mute());
    EXPECT_EQ(source->tag(), "Untagged");
}

// An entry keeps the values at the moment of its start: muting afterwards leaves the first entry
// unmuted. The one-shot's volume is the source's times its own scale, 0.5 * 0.5 = 0.25.
TEST_F(Sources, TheRecordKeepsEachStartsVolumeAndWhetherItWasMuted) {
    audio.setRecording(true);
    source->setVolume(0.5f);
    source->play();
    source->setMute(true);
    source->playOneShot(half, 0.5f);
    ASSERT_EQ(audio.started().size(), 2u);
    EXPECT_FLOAT_EQ(audio.started()[0].volume, 0.5f);
    EXPECT_FALSE(audio.started()[0].muted);
    EXPECT_FLOAT_EQ(audio.started()[1].volume, 0.25f) << "the one-shot's scale counts";
    EXPECT_TRUE(audio.started()[1].muted);
}

TEST(ClipStore, LoadsEachGeneratedClipOnceAndNamesAMissingOne) {
    testing_support::QuietLog quiet;
    engine::Engine e;
    AudioSystem& audio = AudioSystem::of(e);
    const engine::AudioClip* hit = audio.clip("hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_NEAR(hit->length, 0.2, 0.01);
    // The same pointer coming back shows that the second request reused the loaded clip.
    EXPECT_EQ(audio.clip("hit"), hit);
    EXPECT_EQ(audio.clip("no_such_sound"), nullptr);
    EXPECT_TRUE(engine::Log::contains("The sound \"no_such_sound\" could not be read"));
}

TEST(AudioDevice, NoneIsOneInfoLineAndSilentSources) {
    testing_support::QuietLog quiet;
    // Set before openDevice(), because SDL takes its driver from the environment when audio
    // starts.
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    engine::Engine e;
    AudioSystem& audio = AudioSystem::of(e);
    EXPECT_FALSE(audio.openDevice());
    EXPECT_FALSE(audio.deviceOpen());
    ASSERT_EQ(engine::Log::lines().size(), 1u);
    EXPECT_EQ(engine::Log::lines()[0].level, engine::LogLevel::Info);
    EXPECT_TRUE(engine::Log::contains("No audio device, sounds are silent"));
    auto* source = e.createObject("source")->addComponent<AudioSource>();
    source->setClip(audio.clip("damage"));
    source->play();
    e.runFrames(10);
    EXPECT_TRUE(source->isPlaying());
}

TEST(AudioDevice, TheMixerPlaysStopsAndPausesClips) {
    testing_support::QuietLog quiet;
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::Engine e;
    AudioSystem& audio = AudioSystem::of(e);
    // Asked for before the device opens, so openDevice() itself has to fill in this clip's
    // samples, in the same object the caller already holds.
    const engine::AudioClip* loadedBefore = audio.clip("click");
    if (!audio.openDevice()) GTEST_SKIP() << "this SDL has no dummy audio driver";
    ASSERT_NE(loadedBefore->chunk, nullptr) << "clips read while silent get their samples";
    auto* source = e.createObject("music")->addComponent<AudioSource>();
    source->setClip(audio.clip("music_menu"));
    ASSERT_NE(source->clip()->chunk, nullptr);
    source->setLoop(true);
    source->play();
    source->playOneShot(loadedBefore, 0.5f);
    source->setMute(true);
    source->pause();
    source->play();
    e.runFrames(5);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(engine::Log::contains("could not"));
}

// A clip read while silent whose file is gone when the device opens keeps its length and
// plays silently, and says so in one line naming it.
TEST(AudioDevice, ASoundTheMixerCannotLoadIsOneErrorLine) {
    testing_support::QuietLog quiet;
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    testing_support::TempFolder folder;
    engine::Engine e;
    AudioSystem& audio = AudioSystem::of(e);
    // A copy in the scratch folder can be deleted without touching the game's own sounds.
    std::filesystem::copy_file(std::filesystem::path(audio.soundFolder()) / "hit.wav", folder / "hit.wav");
    audio.setSoundFolder(folder.path().string());
    // The order matters: the clip is read while its file exists, which gives it a length, and the
    // file goes before the device opens, so only the later loading of samples fails.
    const engine::AudioClip* hit = audio.clip("hit");
    ASSERT_NE(hit, nullptr);
    std::filesystem::remove(folder / "hit.wav");
    if (!audio.openDevice()) GTEST_SKIP() << "this SDL has no dummy audio driver";
    EXPECT_EQ(hit->chunk, nullptr);
    ASSERT_EQ(engine::Log::lines().size(), 1u);
    const engine::LogLine& line = engine::Log::lines()[0];
    EXPECT_EQ(line.level, engine::LogLevel::Error);
    EXPECT_NE(line.text.find("The sound \"hit\" could not be loaded from " + (folder / "hit.wav").string()),
              std::string::npos)
        << line.text;
    EXPECT_NE(line.text.find("it stays silent"), std::string::npos) << line.text;
    auto* source = e.createObject("source")->addComponent<AudioSource>();
    source->playOneShot(hit);
    EXPECT_TRUE(source->isPlaying()) << "the clip keeps its length";
}
