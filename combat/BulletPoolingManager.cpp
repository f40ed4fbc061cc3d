/*
 * Fills two parallel vectors at start, a bullet object and its BulletPistol under the same index,
 * and treats the object's active flag as the record of which bullets are taken. Firing activates a
 * slot; the bullet frees it by deactivating itself, so no call hands it back.
 */
#include "combat/BulletPoolingManager.h"

#include "combat/BulletPistol.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/StoredKeys.h"

void BulletPoolingManager::start() {
    if (engine::AudioSource* source = ad.get()) {
        source->setMute(engine::PlayerPrefs::GetInt(StoredKeys::SOUND) != 1);
    }
    Instance = this;
    int count = numberBullet > 0 ? numberBullet : 0;
    go.assign(static_cast<std::size_t>(count), {});
    bulletPistol.assign(static_cast<std::size_t>(count), {});
    for (std::size_t i = 0; i < go.size(); ++i) {
        engine::GameObject* bullet = engine().instantiate(prefBullet);
        // A failed copy leaves an empty slot in both vectors, which keeps the indexes matched; the
        // loops below skip it.
        if (!bullet) continue;
        bullet->setActive(false);
        go[i] = bullet;
        bulletPistol[i] = bullet->getComponent<BulletPistol>();
    }
}

void BulletPoolingManager::_ChooseBullet(engine::Vec3 pos, engine::Vec3 direction) {
    for (std::size_t i = 0; i < go.size(); ++i) {
        engine::GameObject* bullet = go[i].get();
        if (!bullet || bullet->activeSelf()) continue;
        bullet->setActive(true);
        if (BulletPistol* script = bulletPistol[i].get()) script->SetOnStart(pos, direction);
        return;
    }
}

void BulletPoolingManager::playSound() {
    if (engine::AudioSource* source = ad.get()) source->playOneShot(source->clip());
}

int BulletPoolingManager::inFlight() const {
    int count = 0;
    for (const auto& entry : go) {
        if (const engine::GameObject* bullet = entry.get(); bullet && bullet->activeSelf()) ++count;
    }
    return count;
}
