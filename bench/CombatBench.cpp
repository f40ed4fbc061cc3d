// Combat costs: resolving one contact between a fist and a head, a whole frame in which that
// contact happens, and the frames of a death (the falling apart). Each case also counts the
// heap allocations it makes (bench/AllocationCount.h): once the pools are warm a hit should
// allocate nothing.
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "combat/HealthScript.h"
#include "combat/SwapColorOnHit.h"
#include "content/ArenaScenes.h"
#include "content/CombatTemplates.h"
#include "content/FighterTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/MovementScript.h"
#include "frame/SetupScript.h"
#include "frame/Vocabulary.h"


namespace {

using engine::GameObject;
using engine::Vec2;

// A player's head and an enemy's fist, each on a fighter root of its own, no gravity.
struct Duel {
    engine::Engine e;
    SwapColorOnHit* head = nullptr;
    SwapColorOnHit* fist = nullptr;

    Duel() {
        engine::Log::setEcho(false);
        registerVocabulary(e);
        registerCombatTemplates(e);
        engine::PhysicsWorld::of(e).setGravity({0.0f, 0.0f});
        e.time().setFixedDeltaTime(1.0f / 60.0f);
        e.beginConstruction();
        head = part(fighter("Player", layers::Player1, {-5.0f, 0.0f}), "HEAD", "", {0.0f, 0.0f});
        fist = part(fighter("Enemy", layers::Enemy1, {5.0f, 0.0f}), "", "Attack", {3.0f, 0.0f});
        for (SwapColorOnHit* p : {head, fist}) {
            auto* health = p->gameObject().parent()->addComponent<HealthScript>();
            health->health = 1 << 30;
        }
        e.endConstruction();
        e.runFrames(2);
    }
    GameObject* fighter(const char* side, std::string_view layer, Vec2 at) {
        GameObject* root = e.createObject(side);
        root->transform().setPosition(at);
        auto* setup = root->addComponent<SetupScript>();
        setup->nameLayer_body = side;
        setup->fix_nameOfLayer = std::string(layer);
        setup->timedelay = 0.1f;
        auto* body = root->addComponent<engine::Rigidbody2D>();
        body->setBodyType(engine::BodyType::Kinematic);
        auto* movement = root->addComponent<MovementScript>();
        movement->rigi2d = body;
        movement->power = 100.0f;
        movement->timeLockControl = 0.5f;
        return root;
    }
    SwapColorOnHit* part(GameObject* root, const char* kind, const char* attack, Vec2 at) {
        GameObject* object = e.createObject(std::string(*kind ? "head" : "fist"));
        object->transform().setPosition(at);
        object->setParent(root, true);
        object->addComponent<engine::Rigidbody2D>();
        object->addComponent<engine::BoxCollider2D>()->setSize({0.5f, 0.5f});
        if (*attack) e.createObject(std::string(names::PointForce), object);
        auto* swap = object->addComponent<SwapColorOnHit>();
        swap->nameTag = kind;
        swap->nameTagAttack = attack;
        return swap;
    }
    // Opens both parts and both fighters again, and ends the routines the last hit started.
    void reopen() {
        for (SwapColorOnHit* p : {head, fist}) {
            p->blockdame = false;
            p->shield = false;
            p->delayAddForce = false;
            p->movement->revivePlayer();
            p->rg2d->setVelocity({0.0f, 0.0f});
        }
        e.routines().killAll();
    }
};

void BM_ResolveContact(benchmark::State& state) {
    Duel duel;
    engine::Collision2D collision;
    collision.gameObject = &duel.fist->gameObject();
    collision.contactCount = 1;
    collision.contacts[0].point = {0.23f, 0.0f};
    for (int i = 0; i < 100; ++i) {  // warm the pools
        duel.head->onCollisionEnter(collision);
        duel.reopen();
    }
    std::size_t before = bench::allocationCount();
    for (auto _ : state) {
        duel.head->onCollisionEnter(collision);
        duel.reopen();
    }
    double hits = static_cast<double>(state.iterations());
    state.counters["allocs_per_hit"] = static_cast<double>(bench::allocationCount() - before) / hits;
    state.counters["damage"] = duel.head->healthScript->dame;
}
BENCHMARK(BM_ResolveContact)->Unit(benchmark::kNanosecond);

// What BM_ResolveContact spends besides the hit: opening the parts again and ending routines.
void BM_ReopenOnly(benchmark::State& state) {
    Duel duel;
    for (auto _ : state) duel.reopen();
}
BENCHMARK(BM_ReopenOnly)->Unit(benchmark::kNanosecond);

// A whole frame whose physics step begins the contact of fist and head and resolves it.
void BM_HitFrame(benchmark::State& state) {
    Duel duel;
    auto approach = [&] {
        duel.reopen();
        duel.fist->rg2d->setPosition({3.0f, 0.0f});
        duel.e.frame();  // apart: the last contact ends
        duel.reopen();
        duel.head->rg2d->setPosition({0.0f, 0.0f});
        duel.fist->rg2d->setPosition({0.46f, 0.0f});
    };
    for (int i = 0; i < 50; ++i) {
        approach();
        duel.e.frame();
    }
    std::size_t counted = 0;
    std::size_t hitsBefore = duel.head->healthScript->hits.total();
    for (auto _ : state) {
        state.PauseTiming();
        approach();
        std::size_t before = bench::allocationCount();
        state.ResumeTiming();
        duel.e.frame();
        counted += bench::allocationCount() - before;
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_hit_frame"] = static_cast<double>(counted) / frames;
    state.counters["hits_per_frame"] = static_cast<double>(duel.head->healthScript->hits.total() - hitsBefore) / frames;
}
BENCHMARK(BM_HitFrame)->Unit(benchmark::kMicrosecond);

// An enemy fighter of the template, standing in the arena, killed at once: the cost of the
// frames of its falling apart (the last one pushes, cuts loose and closes every part), with
// a frame of the same scene before the death for comparison.
struct Death {
    engine::Engine e;
    HealthScript* health = nullptr;
    Death() {
        engine::Log::setEcho(false);
        registerVocabulary(e);
        registerCombatTemplates(e);
        e.time().setFixedDeltaTime(1.0f / 60.0f);  // one physics step in every frame
        buildArenaStage(e, false);
        GameObject* root = buildFighter(e, opponentFighter(FighterControl::Idle), {0.0f, -4.0f});
        health = root->getComponent<HealthScript>();
        e.runFrames(5);
    }
};

void BM_DeathFrames(benchmark::State& state) {
    int frame = static_cast<int>(state.range(0));  // 0: alive; 1 to 5: the frames after the death
    std::size_t counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto death = std::make_unique<Death>();
        if (frame > 0) death->health->death();
        for (int i = 1; i < frame; ++i) death->e.frame();
        std::size_t before = bench::allocationCount();
        state.ResumeTiming();
        death->e.frame();
        state.PauseTiming();
        counted += bench::allocationCount() - before;
        death.reset();
        state.ResumeTiming();
    }
    state.counters["allocs"] = static_cast<double>(counted) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DeathFrames)->DenseRange(0, 5)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
