/*
 * Turns the stored switches into mute flags on a list of audio sources. onEnable gathers the list
 * and applies the switches; after a stored switch changes, changeInfo has to be called again,
 * since nothing here watches the store. A source added later is not in the list until the next
 * onEnable.
 */
#include "settings/MusicAndSoundMan.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/BadLogic.h"
#include "frame/StoredKeys.h"
#include "frame/Vocabulary.h"

using engine::PlayerPrefs;

void MusicAndSoundMan::onEnable() {
    Instance = this;
    AD.clear();
    for (engine::AudioSource* source : gameObject().getComponentsInChildren<engine::AudioSource>()) AD.push_back(source);
    // The switches hold from the start: nothing a scene starts before its first frame sounds
    // against them.
    changeInfo();
}

void MusicAndSoundMan::changeInfo() {
    isMusic = PlayerPrefs::GetInt(StoredKeys::MUSIC) == 1;
    isSound = PlayerPrefs::GetInt(StoredKeys::SOUND) == 1;
    for (const auto& source : AD) {
        // The source may have been destroyed since it was collected.
        if (!source) continue;
        bool music = source->gameObject().compareTag(tags::MUSIC);
        source->setMute(music ? !isMusic : !isSound);
    }
    BadLogic::isVibration = PlayerPrefs::GetInt(StoredKeys::VIBRATION) == 1;
}
