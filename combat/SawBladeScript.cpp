/*
 * Reads the sound setting once at the start, so a later change does not reach this blade.
 */
#include "combat/SawBladeScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/StoredKeys.h"

void SawBladeScript::start() {
    if (engine::AudioSource* source = ads.get()) source->setMute(engine::PlayerPrefs::GetInt(StoredKeys::SOUND) != 1);
}

void SawBladeScript::onCollisionEnter(const engine::Collision2D&) {
    engine::AudioSource* source = ads.get();
    // A touch during playback neither restarts nor queues the sound.
    if (source && !source->isPlaying()) source->play();
}
