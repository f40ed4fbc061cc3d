/*
 * Plays the fight sounds through two sources and hands the shared Instance from the old scene's
 * manager to the new one in start.
 */
#include "settings/SoundManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void SoundManager::awake() { gameObject().markDontDestroyOnLoad(); }

void SoundManager::start() {
    // The one kept from an earlier scene goes: each scene brings its own.
    SoundManager* previous = Instance.get();
    // Instance is static, so it may belong to another engine, whose objects this one must leave
    // alone.
    if (previous && previous != this && &previous->engine() == &engine()) {
        engine().destroy(previous->gameObject().root());
    }
    Instance = this;
}

void SoundManager::playClipDame() {
    if (!Audio_Dame) return;
    Audio_Dame->stop();
    Audio_Dame->playOneShot(clipDame, 1.0f);
}

void SoundManager::playClipHit() {
    if (!Audio_Hit || Audio_Hit->isPlaying()) return;
    Audio_Hit->playOneShot(clipHit, 1.0f);
}

void SoundManager::playClip_Dead() {
    if (Audio_Dame) Audio_Dame->playOneShot(clipDead_Player, 1.0f);
}
