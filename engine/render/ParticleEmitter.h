#pragma once
// Bursts of small short-lived shapes in world space: sparks, dust, blood drops, rings. Each
// emitter owns a pool of fixed capacity allocated once, so playing a burst allocates nothing;
// a burst beyond the free room drops the extra particles. Particles run on game time (slow
// motion slows them, a time scale of 0 freezes them) and draw no matter where the emitter
// moves after the burst. Random starts come from the emitter's own seeded generator, derived
// from the engine's seed, so headless runs repeat and effects leave the game's stream alone.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Drawable.h"

namespace engine {

// Circle: a filled dot. Streak: a bright bar along the velocity, longer the faster it goes.
// Ring: a circle outline (the size is its diameter), for shock waves.
enum class ParticleShape { Circle, Streak, Ring };

struct ParticleSettings {
    int burstCount = 12;  // particles per play()
    int capacity = 64;    // pool size: live particles never exceed it
    float lifetime = 0.5f;        // game seconds
    float lifetimeSpread = 0.0f;  // each lifetime is lifetime +- this, at least a frame
    float startSpeed = 4.0f;      // units per second
    float speedSpread = 0.0f;     // each start speed is startSpeed +- this
    float angle = 90.0f;          // degrees, anticlockwise from +x: the middle of the spread
    float angleSpread = 360.0f;   // full width of the arc the directions are taken from
    bool evenlySpaced = false;    // directions evenly across the arc instead of at random
    float spawnRadius = 0.0f;     // start positions within this distance of the burst point
    float startSize = 0.2f;       // world units; over life the size goes start -> (mid) -> end
    std::optional<float> midSize;
    float endSize = 0.0f;
    Color startColor;
    std::optional<Color> midColor;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    Vec2 gravity;                 // units per second squared
    float drag = 0.0f;            // per second: speed falls by exp(-drag * t)
    ParticleShape shape = ParticleShape::Circle;
    float streakSeconds = 0.04f;  // Streak: length is the distance covered in this time
    float ringWidth = 0.06f;      // Ring: outline thickness in world units
    int sortingOrder = 0;

    // The largest pool an emitter takes; bigger capacities are lowered to it.
    static constexpr int kMaxCapacity = 4096;
};

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
};

class ParticleEmitter : public Drawable {
public:
    ParticleEmitter();

    const ParticleSettings& settings() const { return settings_; }
    // Takes new settings; a new capacity reallocates the pool and clears it.
    void setSettings(const ParticleSettings& settings);

    // One burst at the object's world position, or at a given world point.
    void play();
    void play(Vec2 position);
    // True while any particle of any burst is alive.
    bool isPlaying() const { return live_ > 0; }
    // Kills every particle at once.
    void clear() { live_ = 0; }
    std::size_t liveParticles() const { return live_; }
    std::size_t capacity() const { return pool_.size(); }
    // The live particles, oldest burst first.
    const Particle* particles() const { return pool_.data(); }

    // Size and colour at a fraction of life (0 at birth, 1 at death).
    float sizeAt(float lifeFraction) const;
    Color colorAt(float lifeFraction) const;

    // How many bars outline a ring of this diameter: more for bigger rings.
    static int ringSegments(float diameter);

    // Advances every particle by `seconds` of game time; update() does it every frame.
    void advance(float seconds);
    void update() override;
    void draw(DrawList& list) override;

private:
    void seedOnce();
    void spawn(Vec2 origin, int index, int count);
    void drawRing(DrawList& list, const ShapeItem& base, float diameter) const;

    ParticleSettings settings_;
    std::vector<Particle> pool_;
    std::size_t live_ = 0;
    Random random_;
    bool seeded_ = false;
};

}  // namespace engine
