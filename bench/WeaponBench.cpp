// Firearm costs: the heap allocations of a shot (a bullet taken from the pool, flown into a
// wall and put back; target: none) and of a whole shot sequence of a held pistol and of a
// machine pistol (routines, recoil, sound and bullets; target: none once warm).
#include <benchmark/benchmark.h>

#include <string_view>

#include "bench/AllocationCount.h"
#include "combat/BulletPoolingManager.h"
#include "combat/PistolWeaponScript.h"
#include "combat/StickWeaponScript.h"
#include "content/Arena.h"
#include "content/BulletTemplates.h"
#include "content/CombatTemplates.h"
#include "content/WeaponTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "frame/Vocabulary.h"

namespace {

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
