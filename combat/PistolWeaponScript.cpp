/*
 * Times a held firearm's shots and plays each one out as a coroutine. The update counts game time
 * and starts the sequence, which pushes through the weapon script and takes its sound and bullets
 * from the shared pool. Being held is tested only while counting, so a drop does not stop a
 * sequence already begun here.
 */
#include "combat/PistolWeaponScript.h"

#include "combat/BulletPoolingManager.h"
#include "combat/StickWeaponScript.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// The pause between the pull back and the kick, and between the bullets of a sequence.
constexpr double kPullBackSeconds = 0.8;
constexpr double kBulletSpacingSeconds = 0.1;
}  // namespace

void PistolWeaponScript::start() {
    showMuzzle(false);
    timeShoot = engine().random().range(kTimeShootMin, kTimeShootMax);
}

void PistolWeaponScript::update() {
    StickWeaponScript* stick = Stick.get();
    if (!stick || !stick->used) return;
    timer += engine().time().deltaTime();
    if (timer > timeShoot) {
        _Shoot();
        // Time beyond the interval is discarded, not carried into the next count.
        timer = 0.0f;
    }
}

void PistolWeaponScript::_Shoot() { startCoroutine(delay_muzzShoot()); }

engine::Routine PistolWeaponScript::delay_muzzShoot() {
    // Taken once before the wait, so both pushes share one line even if the weapon turns
    // meanwhile; it stays zero without a direction point.
    engine::Vec2 kick;
    if (engine::GameObject* point = posDirectionAdForce.get()) {
        kick = (point->transform().position() - transform().position()).xy();
    }
    if (StickWeaponScript* stick = Stick.get()) stick->addFoce_Pistol_01(-kick);
    co_await engine::WaitForSeconds{kPullBackSeconds};
    if (StickWeaponScript* stick = Stick.get()) stick->addFoce_Pistol(kick);
    showMuzzle(true);
    co_await engine::WaitForEndOfFrame{};
    if (BulletPoolingManager* pool = BulletPoolingManager::Instance.get()) pool->playSound();
    co_await engine::WaitForSeconds{kBulletSpacingSeconds};
    fire();
    if (MAC10) {
        // The flash stays lit for the burst: bullets leave about 0.1, 0.2 and 0.3 s after the
        // kick, and delay_mac10 hides it at about 0.4 s.
        startCoroutine(delay_mac10());
    } else {
        showMuzzle(false);
    }
}

engine::Routine PistolWeaponScript::delay_mac10() {
    co_await engine::WaitForSeconds{kBulletSpacingSeconds};
    fire();
    co_await engine::WaitForSeconds{kBulletSpacingSeconds};
    fire();
    co_await engine::WaitForSeconds{kBulletSpacingSeconds};
    showMuzzle(false);
}

void PistolWeaponScript::fire() {
    BulletPoolingManager* pool = BulletPoolingManager::Instance.get();
    engine::GameObject* front = posEnd.get();
    engine::GameObject* rear = posStart.get();
    if (!pool || !front || !rear) return;
    engine::Vec3 from = front->transform().position();
    // The direction is not normalized: its length is the distance between the two barrel points.
    pool->_ChooseBullet(from, from - rear->transform().position());
}

void PistolWeaponScript::showMuzzle(bool shown) {
    if (engine::SpriteRenderer* flash = sprMuzz.get()) flash->setEnabled(shown);
}
