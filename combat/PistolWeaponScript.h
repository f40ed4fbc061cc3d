#pragma once
// A firearm: a melee weapon that also fires by itself while held. Every `timeShoot` seconds
// of game time in a hand it runs a shot sequence: a pull back, a kick forward with the muzzle
// flash, the shot sound, then a bullet from the scene's pool; a machine pistol (`MAC10`)
// follows the first bullet with two more 0.1 s apart. A firearm lying free does not count.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
class StickWeaponScript;

class PistolWeaponScript : public engine::Component {
public:
    bool MAC10 = false;
    engine::Ref<StickWeaponScript> Stick;
    engine::Ref<engine::SpriteRenderer> sprMuzz;
    engine::Ref<engine::GameObject> posStart;
    engine::Ref<engine::GameObject> posEnd;
    engine::Ref<engine::GameObject> posDirectionAdForce;

    // Hides the flash and draws the weapon's fixed interval from the seeded random source.
    void start() override;
    void update() override;
    // Starts one shot sequence at once.
    void _Shoot();

    float timer = 0.0f;       // game time since the last sequence began, counted while held
    float timeShoot = 1.0f;   // the interval between sequences, drawn once before the first frame

    static constexpr float kTimeShootMin = 1.2f;
    static constexpr float kTimeShootMax = 1.6f;

private:
    engine::Routine delay_muzzShoot();
    engine::Routine delay_mac10();
    // One bullet from the barrel's front point along the barrel.
    void fire();
    void showMuzzle(bool shown);
};
