// Weapon costs: a frame of the "Armory" scene with nine idle fighters each holding one of the
// nine weapons (the firearms firing), against the same scene with the fighters unarmed; the
// heap allocations of a shot (a bullet taken from the pool, flown into a wall and put back;
// target: none) and of a whole shot sequence of a pistol and of a machine pistol (routines,
// recoil, sound and bullets; target: none once warm).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "bench/AllocationCount.h"
#include "combat/BulletPoolingManager.h"
#include "combat/HealthScript.h"
#include "combat/PistolWeaponScript.h"
#include "combat/StickWeaponScript.h"
#include "content/Arena.h"
#include "content/ArenaScenes.h"
#include "content/HeldWeapon.h"
#include "content/Scenes.h"
#include "content/BulletTemplates.h"
#include "content/CombatTemplates.h"
#include "content/WeaponTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/Vocabulary.h"

namespace {

// The Armory without its lying weapons, and nine idle fighters in a row across it, each armed
// with one of the nine weapons when `armed`. They cannot die, so every frame is alike.
struct ArmedArmory {
    engine::Engine e;
    std::vector<engine::GameObject*> weapons;
    explicit ArmedArmory(bool armed) {
        engine::Log::setEcho(false);
        engine::PlayerPrefs::Install(nullptr);
        registerVocabulary(e);
        registerCombatTemplates(e);
        registerScenes(e);
        e.loadSceneNow("Armory");
        for (engine::GameObject* lying : e.findGameObjectsWithTag(tags::Weapon_Stick)) {
            if (!lying->parent()) e.destroy(lying);
        }
        e.frame();
        const std::vector<std::string_view>& names = weaponTemplateNames();
        for (std::size_t i = 0; i < names.size(); ++i) {
            FighterSettings settings = inEnemySlot(opponentFighter(FighterControl::Idle), static_cast<int>(i));
            settings.health = 1 << 30;
            float x = -28.0f + 7.0f * static_cast<float>(i);
            engine::GameObject* fighter = buildFighter(e, settings, {x, i % 2 == 0 ? -7.5f : 6.0f});
            if (armed) weapons.push_back(putInHand(e, *fighter, names[i]));
        }
        // The scene's own player and dummy stand in the row too: they must not die either, or
        // the first to fall drops what it took from a neighbour's hand.
        for (HealthScript* health : e.findObjectsOfType<HealthScript>()) health->health = 1 << 30;
        e.runFrames(240);  // taken, settled, every firearm past its first shot
        // A firearm's recoil or a neighbour's swing breaks a weld now and then; unbreakable
        // welds keep all nine in hand however long the case runs.
        for (engine::GameObject* w : weapons) {
            auto* stick = w ? w->getComponent<StickWeaponScript>() : nullptr;
            if (engine::FixedJoint2D* weld = stick ? stick->fixedJoint2D.get() : nullptr) {
                weld->setBreakForce(std::numeric_limits<float>::infinity());
            }
        }
    }
    int held() const {
        int n = 0;
        for (engine::GameObject* w : weapons) {
            auto* stick = w ? w->getComponent<StickWeaponScript>() : nullptr;
            n += stick && stick->used ? 1 : 0;
        }
        return n;
    }
};

void BM_ArmoryFrame(benchmark::State& state) {
    bool armed = state.range(0) != 0;
    ArmedArmory armory(armed);
    BulletPoolingManager* pool = BulletPoolingManager::Instance.get();
    double flying = 0.0;
    int fewestHeld = armory.held();
    for (auto _ : state) {
        armory.e.frame();
        flying += pool ? pool->inFlight() : 0;
        state.PauseTiming();
        fewestHeld = std::min(fewestHeld, armory.held());
        state.ResumeTiming();
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["weapons_held"] = fewestHeld;  // the fewest in hand in any timed frame
    state.counters["bullets_in_flight"] = flying / frames;
    state.SetLabel(armed ? "nine weapons held" : "no weapons");
}
BENCHMARK(BM_ArmoryFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The arena's walls and the pool of a fight scene, no gravity, one physics step a frame.
struct Range {
    engine::Engine e;
    BulletPoolingManager* pool = nullptr;
    Range() {
        engine::Log::setEcho(false);
        registerVocabulary(e);
        registerCombatTemplates(e);
        engine::PhysicsWorld::of(e).setGravity({0.0f, 0.0f});
        e.time().setFixedDeltaTime(1.0f / 60.0f);
        buildArena(e);
        pool = addBulletPool(e)->getComponent<BulletPoolingManager>();
        e.frame();
    }
    // Runs frames until no bullet flies (each shot ends on a wall).
    void settle() {
        for (int i = 0; i < 600 && pool->inFlight() > 0; ++i) e.frame();
    }
};

// One bullet fired 2 units from the right wall: about six frames of flight, then the wall.
void BM_BulletShotAllocations(benchmark::State& state) {
    Range range;
    auto shot = [&] {
        range.pool->_ChooseBullet({15.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
        range.settle();
    };
    for (int i = 0; i < 50; ++i) shot();  // warm the pools
    std::size_t before = bench::allocationCount();
    for (auto _ : state) shot();
    state.counters["allocs_per_shot"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BulletShotAllocations)->Unit(benchmark::kMicrosecond);

// A firearm of the weapon templates, held (its `used` set) in the middle of the range, runs
// one shot sequence per iteration, to its last bullet's end on a wall.
void sequenceAllocations(benchmark::State& state, std::string_view weapon) {
    Range range;
    engine::GameObject* root = makeWeapon(range.e, weapon, {0.0f, 0.0f});
    PistolWeaponScript* gun = root ? root->getComponent<PistolWeaponScript>() : nullptr;
    if (!gun || !gun->Stick) {
        state.SkipWithError("the template has no firearm scripts");
        return;
    }
    range.e.frame();
    gun->Stick->used = true;
    gun->timeShoot = 1e9f;  // only the sequences the benchmark starts
    auto sequence = [&] {
        gun->_Shoot();
        for (int i = 0; i < 90; ++i) range.e.frame();  // 0.9 s to the first bullet, 0.2 s more for a burst
        range.settle();
    };
    for (int i = 0; i < 10; ++i) sequence();
    std::size_t before = bench::allocationCount();
    for (auto _ : state) sequence();
    state.counters["allocs_per_sequence"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
}

void BM_PistolSequenceAllocations(benchmark::State& state) { sequenceAllocations(state, "Pistol"); }
BENCHMARK(BM_PistolSequenceAllocations)->Unit(benchmark::kMillisecond);

void BM_MachinePistolSequenceAllocations(benchmark::State& state) { sequenceAllocations(state, "MachinePistol"); }
BENCHMARK(BM_MachinePistolSequenceAllocations)->Unit(benchmark::kMillisecond);

}  // namespace
