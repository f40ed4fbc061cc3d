#include "presentation/HitSmokeManager.h"

void HitSmokeManager::playEffect(engine::Vec3 pos) {
    if (engine::Vec3::distance(pos, posLate) <= kMinSpacing) return;
    playAt(pos);
    // The hit sound joins here once the sound manager exists.
    posLate = pos;
}
