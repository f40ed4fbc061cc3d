/*
 * Runs the same pile of falling boxes several times and compares a hash of where they end up. The
 * positions and velocities come from the engine's own seeded random source, so two runs with one
 * seed must agree exactly, and a run with another seed must differ.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// A pile of boxes thrown with seeded random velocities; returns a hash of the final poses.
std::uint64_t runPile(std::uint32_t seed) {
    EngineOptions options;
    options.seed = seed;
    Engine e(options);
    GameObject* floor = e.createObject("floor");
    floor->addComponent<BoxCollider2D>()->setSize({30, 1});
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 40; ++i) {
        GameObject* o = e.createObject("box" + std::to_string(i));
        o->transform().setPosition(Vec3(e.random().range(-8.0f, 8.0f), e.random().range(1.0f, 12.0f), 0));
        auto* rb = o->addComponent<Rigidbody2D>();
        o->addComponent<BoxCollider2D>()->setSize({0.6f, 0.6f});
        rb->setVelocity({e.random().range(-5.0f, 5.0f), e.random().range(-5.0f, 5.0f)});
        bodies.push_back(rb);
    }
    // 300 frames give the boxes time to collide, so the order in which contacts are solved affects
    // the result too.
    e.runFrames(300);
    std::uint64_t hash = 1469598103934665603ull;
    for (Rigidbody2D* rb : bodies) {
        float values[3] = {rb->position().x, rb->position().y, rb->rotation()};
        unsigned char bytes[sizeof(values)];
        // Hashing the raw bytes allows no tolerance: a difference in the last bit of one float
        // changes the result.
        std::memcpy(bytes, values, sizeof(values));
        for (unsigned char b : bytes) hash = (hash ^ b) * 1099511628211ull;
    }
    return hash;
}

TEST(Determinism, SameSeedSameRunOtherSeedOtherRun) {
    std::uint64_t first = runPile(7);
    EXPECT_EQ(first, runPile(7));
    EXPECT_NE(first, runPile(8));
}

}  // namespace
