/*
 * Measures each puff request against the last accepted one, and plays the hit sound with it.
 */
#include "presentation/HitSmokeManager.h"

#include "settings/SoundManager.h"

void HitSmokeManager::playEffect(engine::Vec3 pos) {
    if (engine::Vec3::distance(pos, posLate) <= kMinSpacing) return;
    playAt(pos);
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->playClipHit();
    posLate = pos;
}
