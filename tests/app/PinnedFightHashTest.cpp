// One seeded bot fight, hashed frame by frame over the raw bits of every body's state, each
// fighter's health and the time scale, against a pinned value. Any change that moves the
// simulation (a step, a contact rule, a tuning value, a compiler fusing a multiply-add, a
// library's sin) changes the hash; the same build on another CPU must give the same one.
// When a change alters the fight on purpose, check the fights still play right and pin the
// hash the failure prints (see the README's developer notes).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/GameSession.h"
#include "app/SimulationHash.h"
#include "combat/HealthScript.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "frame/BadLogic.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/BotFight.h"
#include "tests/support/SavedStatics.h"
#include "tests/support/TempFolder.h"

namespace {

// 64-bit FNV-1a over raw bytes.
class TraceHash {
public:
    template <class T>
    void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            hash_ ^= b;
            hash_ *= 0x100000001b3ull;
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

void addFrame(TraceHash& hash, engine::Engine& engine) {
    hash.add(engine.time().frameCount());
    hash.add(engine.time().timeScale());
    std::vector<engine::Rigidbody2D*> bodies = engine.findObjectsOfType<engine::Rigidbody2D>();
    hash.add(bodies.size());
    for (const engine::Rigidbody2D* body : bodies) {
        engine::Vec2 position = body->position();
        engine::Vec2 velocity = body->velocity();
        hash.add(position.x);
        hash.add(position.y);
        hash.add(body->rotation());
        hash.add(velocity.x);
        hash.add(velocity.y);
        hash.add(body->angularVelocity());
    }
    for (const HealthScript* health : engine.findObjectsOfType<HealthScript>()) {
        hash.add(health->health);
        hash.add(health->dame);
        hash.add(health->deathed);
    }
}

std::string hex(std::uint64_t value) {
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Classic_5 from seed 7: the bot's fighter takes hits and wins within the frames played. The
// pinned value is the build's simulation hash, which every replay it records carries.
constexpr std::uint64_t kPinnedHash = kSimulationHash;
constexpr int kFrames = 1500;

TEST(PinnedFightHash, ASeededBotFightPlaysTheSameFrameByFrame) {
    testing_support::QuietLog quiet;
    testing_support::SavedStatics statics;
    testing_support::TempFolder folder;
    Options options = testing_support::seededBotFight(folder.path().string(), kFrames);
    GameSession session(options, true, nullptr);
    ASSERT_TRUE(session.ok());
    TraceHash hash;
    for (int i = 0; i < kFrames; ++i) {
        ASSERT_TRUE(session.frame());
        addFrame(hash, session.engine());
    }
    // The hash should pin a whole fight: blows both ways, and an end.
    EXPECT_TRUE(BadLogic::win || BadLogic::lose) << "the fight did not end in " << kFrames << " frames";
    int playerHurt = 0;
    for (const HealthScript* health : session.engine().findObjectsOfType<HealthScript>(true)) {
        if (health->isPlayer) playerHurt += health->dame;
    }
    EXPECT_GT(playerHurt, 0) << "the player's fighter took no blow";
    EXPECT_EQ(hex(hash.value()), hex(kPinnedHash))
        << "the simulation changed: if on purpose, pin " << hex(hash.value()) << " as kPinnedHash";
}

}  // namespace
