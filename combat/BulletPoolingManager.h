#pragma once
// The scene's bullets: one fixed pool of copies of the bullet template, built before the first
// frame and never grown, and the shot sound. A shot takes the first pooled bullet, in creation
// order, that is not in flight; with every bullet in flight the shot is dropped silently.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class BulletPistol;

class BulletPoolingManager : public engine::Component {
public:
    static inline engine::Ref<BulletPoolingManager> Instance;

    engine::Template prefBullet;
    std::vector<engine::Ref<engine::GameObject>> go;
    std::vector<engine::Ref<BulletPistol>> bulletPistol;
    int numberBullet = 0;
    engine::Ref<engine::AudioSource> ad;

    // Mutes the shot sound unless the stored sound switch is on, then builds the pool.
    void start() override;

    // Fires the first free bullet from `pos` along `direction`; nothing when all are in flight.
    void _ChooseBullet(engine::Vec3 pos, engine::Vec3 direction);
    // Plays the shot sound once.
    void playSound();
    // Bullets of the pool now in flight.
    int inFlight() const;
};
