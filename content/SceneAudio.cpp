/*
 * Builds one object that carries the music and sound managers, with child sources for them to play
 * through, and a component whose start() applies the stored switches and may start the music. The
 * requested music decides both the background clip and whether start() plays it. start() reaches
 * the managers through their static Instance and skips a step when there is none.
 */
#include "content/SceneAudio.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "frame/Vocabulary.h"
#include "settings/MusicAndSoundMan.h"
#include "settings/MusicManager.h"
#include "settings/SoundManager.h"

namespace {

// The music sits under the effects.
constexpr float kMusicVolume = 0.6f;

// Hangs a new object with one source under parent; a null clip leaves the source without a sound
// for now.
engine::AudioSource* source(engine::GameObject* parent, std::string name, const engine::AudioClip* clip,
                            float volume = 1.0f) {
    engine::GameObject* o = parent->engine().createObject(std::move(name), parent);
    auto* s = o->addComponent<engine::AudioSource>();
    s->setClip(clip);
    s->setVolume(volume);
    return s;
}

}  // namespace

void SceneAudio::start() {
    // The switches go first, so the music below starts with them already applied.
    if (MusicAndSoundMan* man = MusicAndSoundMan::Instance.get()) man->changeInfo();
    if (!playMusicAtStart) return;
    if (MusicManager* music = MusicManager::Instance.get()) music->playClipBG();
}

void buildSceneAudio(engine::Engine& engine, SceneMusic music) {
    engine::AudioSystem& audio = engine::AudioSystem::of(engine);
    // Components are added before their fields are filled, so all the wiring stays between this
    // call and endConstruction().
    engine.beginConstruction();
    engine::GameObject* root = engine.createObject("Audio");
    root->addComponent<MusicAndSoundMan>();

    auto* musicManager = root->addComponent<MusicManager>();
    musicManager->clipsBG = {audio.clip(music == SceneMusic::Menu ? clipNames::MusicMenu : clipNames::MusicFight)};
    engine::AudioSource* background = source(root, "admusicBG", nullptr, kMusicVolume);
    background->gameObject().setTag(tags::MUSIC);
    musicManager->admusicBG = background;
    musicManager->adCountTime = source(root, "adCountTime", audio.clip(clipNames::Countdown));

    auto* sounds = root->addComponent<SoundManager>();
    sounds->Audio_Hit = source(root, "Audio_Hit", nullptr);
    sounds->Audio_Dame = source(root, "Audio_Dame", nullptr);
    sounds->clipHit = audio.clip(clipNames::Hit);
    sounds->clipDame = audio.clip(clipNames::Damage);
    sounds->clipDead_Player = audio.clip(clipNames::Death);

    root->addComponent<SceneAudio>()->playMusicAtStart = music == SceneMusic::Menu;
    engine.endConstruction();
}
