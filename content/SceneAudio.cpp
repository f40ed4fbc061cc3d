/*
 * Builds a scene's audio object and wires its managers to their sources and clips. buildSceneAudio
 * does the wiring while construction is held open, and SceneAudio::start later acts on the
 * finished scene: it hooks up the button clicks, applies the stored switches and may start the
 * music. The choice of menu or fight decides the track, its volume and whether the calm track and
 * the stings are set at all.
 */
#include "content/SceneAudio.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "frame/Vocabulary.h"
#include "settings/MusicAndSoundMan.h"
#include "settings/MusicManager.h"
#include "settings/SoundManager.h"

namespace {

// The music sits under the effects; the calm music of the menus and the panels sits lower still.
constexpr float kFightMusicVolume = 0.6f;
constexpr float kCalmMusicVolume = 0.35f;
constexpr float kStingVolume = 0.9f;

// Makes a child object with one source; a null clip suits sources whose manager holds the clips
// itself.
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
    if (clickSource) {
        // Looks once, at start, so a button created afterwards gets no click sound from here.
        for (engine::Button* button : engine().findObjectsOfType<engine::Button>(true)) {
            // The listener holds a Ref and resolves it at each click, so a click after the source
            // is gone does nothing.
            button->onClick.addListener([source = clickSource] {
                if (engine::AudioSource* s = source.get()) s->playOneShot(s->clip());
            });
        }
    }
    // Comes before the music so that the stored switches are in force when the first track starts.
    if (MusicAndSoundMan* man = MusicAndSoundMan::Instance.get()) man->changeInfo();
    if (!playMusicAtStart) return;
    if (MusicManager* music = MusicManager::Instance.get()) music->playClipBG();
}

void buildSceneAudio(engine::Engine& engine, SceneMusic music) {
    engine::AudioSystem& audio = engine::AudioSystem::of(engine);
    // Construction stays open until every field is set, so no component wakes with half of its
    // sources or clips missing.
    engine.beginConstruction();
    engine::GameObject* root = engine.createObject("Audio");
    root->addComponent<MusicAndSoundMan>();

    auto* musicManager = root->addComponent<MusicManager>();
    const bool fight = music == SceneMusic::Fight;
    musicManager->clipsBG = {audio.clip(fight ? clipNames::MusicFight : clipNames::MusicMenu)};
    musicManager->volumeBG = fight ? kFightMusicVolume : kCalmMusicVolume;
    if (fight) {
        musicManager->clipCalm = audio.clip(clipNames::MusicMenu);
        musicManager->volumeCalm = kCalmMusicVolume;
        musicManager->adSting = source(root, "adSting", nullptr, kStingVolume);
        musicManager->clipWin = audio.clip(clipNames::StingWin);
        musicManager->clipLose = audio.clip(clipNames::StingLose);
    }
    // Reads volumeBG back from the manager, so it must follow the choice of volume above; the
    // source and the manager then agree from the start.
    engine::AudioSource* background = source(root, "admusicBG", nullptr, musicManager->volumeBG);
    background->gameObject().setTag(tags::MUSIC);
    musicManager->admusicBG = background;
    musicManager->adCountTime = source(root, "adCountTime", audio.clip(clipNames::Countdown));

    auto* sounds = root->addComponent<SoundManager>();
    sounds->Audio_Hit = source(root, "Audio_Hit", nullptr);
    sounds->Audio_Dame = source(root, "Audio_Dame", nullptr);
    sounds->clipHit = audio.clip(clipNames::Hit);
    sounds->clipDame = audio.clip(clipNames::Damage);
    sounds->clipDead_Player = audio.clip(clipNames::Death);

    auto* scene = root->addComponent<SceneAudio>();
    // In a fight the music is not started from here.
    scene->playMusicAtStart = music == SceneMusic::Menu;
    // The clip has to sit on the source itself, because the click listener plays whatever clip the
    // source holds.
    scene->clickSource = source(root, "Audio_Click", audio.clip(clipNames::Click));
    engine.endConstruction();
}
