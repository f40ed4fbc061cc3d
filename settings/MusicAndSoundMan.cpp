#include "settings/MusicAndSoundMan.h"

#include "engine/platform/PlayerPrefs.h"
#include "frame/BadLogic.h"
#include "frame/StoredKeys.h"

void MusicAndSoundMan::onEnable() { Instance = this; }

void MusicAndSoundMan::changeInfo() {
    isMusic = engine::PlayerPrefs::GetInt(StoredKeys::MUSIC) == 1;
    isSound = engine::PlayerPrefs::GetInt(StoredKeys::SOUND) == 1;
    BadLogic::isVibration = engine::PlayerPrefs::GetInt(StoredKeys::VIBRATION) == 1;
}
