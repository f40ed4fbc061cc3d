/*
 * Simulates bursts of particles in a fixed pool and turns them into shape items. The live ones sit
 * packed at the front: play() spawns at the end of that run, advance() ages and moves them and
 * closes the gaps left by the dead, and draw() reads them without changing them. Slots from live_
 * on hold stale data. Size and colour are worked out from the settings at draw time, while
 * velocity and lifetime are fixed by the settings at spawn.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Keeps a lifetime above zero, because draw() divides age by it.
constexpr float kMinLifetime = 1e-3f;

float lerp(float a, float b, float t) { return a + (b - a) * t; }

Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// Start to end, through the middle value at half life when there is one.
template <class T>
T overLife(T start, const std::optional<T>& mid, T end, float t) {
    // With a middle value, t = 0.25 is halfway from start to middle and t = 0.75 halfway from
    // middle to end.
    t = std::clamp(t, 0.0f, 1.0f);
    if (!mid) return lerp(start, end, t);
    return t < 0.5f ? lerp(start, *mid, t * 2.0f) : lerp(*mid, end, t * 2.0f - 1.0f);
}

int clampedCapacity(int capacity) { return std::clamp(capacity, 0, ParticleSettings::kMaxCapacity); }

}  // namespace

// Relies on settings_ being declared before pool_, so the default capacity is already set when it
// is read here.
ParticleEmitter::ParticleEmitter() : pool_(static_cast<std::size_t>(clampedCapacity(settings_.capacity))) {}

void ParticleEmitter::setSettings(const ParticleSettings& settings) {
    settings_ = settings;
    settings_.capacity = clampedCapacity(settings.capacity);
    auto size = static_cast<std::size_t>(settings_.capacity);
    // With the capacity unchanged, live particles survive and take on the new sizes and colours at
    // the next draw.
    if (size != pool_.size()) {
        pool_.assign(size, Particle{});
        live_ = 0;
    }
}

// Later calls return at once, so a second burst continues the random stream instead of repeating
// the first.
void ParticleEmitter::seedOnce() {
    if (seeded_) return;
    seeded_ = true;
    // Each emitter its own stream, fixed by the engine's seed and the emitter's place in
    // creation order.
    std::uint64_t serial = creationSerial();
    // The product is cut to 32 bits. As the multiplier is odd, serials that differ in their low 32
    // bits still differ afterwards.
    random_.reseed(engine().random().seed() ^ static_cast<std::uint32_t>(serial * 2654435761u));
}

void ParticleEmitter::play() { play(transform().position().xy()); }

void ParticleEmitter::play(Vec2 position) {
    seedOnce();
    int room = static_cast<int>(pool_.size() - live_);
    int count = std::min(std::max(settings_.burstCount, 0), room);
    // Passes the full burst count, not the reduced one, so even spacing stays that of a whole
    // burst: with room for 4 of 12, the first 4 directions are used.
    for (int i = 0; i < count; ++i) spawn(position, i, settings_.burstCount);
}

// Needs a free slot, since it writes at live_ unchecked; play() limits its count for that. The
// order of the random draws is part of what makes runs repeat.
void ParticleEmitter::spawn(Vec2 origin, int index, int count) {
    const ParticleSettings& s = settings_;
    float direction = s.angle;
    if (s.evenlySpaced) {
        // A full circle would put the first and last on the same line; an arc includes both ends.
        bool full = s.angleSpread >= 360.0f;
        // At angle 90, four particles over 360 degrees use 4 steps: -90, 0, 90, 180. Over a 90
        // degree arc they use 3: 45, 75, 105, 135. The lower bound of 1 avoids dividing by zero
        // for a lone particle.
        float steps = static_cast<float>(full ? count : std::max(count - 1, 1));
        float start = count > 1 || full ? s.angle - s.angleSpread * 0.5f : s.angle;
        direction = start + s.angleSpread * static_cast<float>(index) / steps;
    } else {
        direction += random_.range(-0.5f, 0.5f) * s.angleSpread;
    }
    float radians = direction * kDegToRad;
    Vec2 unit{std::cos(radians), std::sin(radians)};
    Particle& p = pool_[live_++];
    p.position = origin;
    if (s.spawnRadius > 0.0f) {
        float a = random_.range(0.0f, 360.0f) * kDegToRad;
        // The square root spreads points evenly by area; a plain factor would crowd them near the
        // centre.
        float r = s.spawnRadius * std::sqrt(random_.value());
        p.position += Vec2{std::cos(a), std::sin(a)} * r;
    }
    p.velocity = unit * (s.startSpeed + random_.range(-1.0f, 1.0f) * s.speedSpread);
    p.age = 0.0f;
    p.lifetime = std::max(s.lifetime + random_.range(-1.0f, 1.0f) * s.lifetimeSpread, kMinLifetime);
}

float ParticleEmitter::sizeAt(float lifeFraction) const {
    return overLife(settings_.startSize, settings_.midSize, settings_.endSize, lifeFraction);
}

Color ParticleEmitter::colorAt(float lifeFraction) const {
    return overLife(settings_.startColor, settings_.midColor, settings_.endColor, lifeFraction);
}

void ParticleEmitter::advance(float seconds) {
    if (seconds <= 0.0f || live_ == 0) return;
    // An exponential makes two half steps damp as much as one whole step.
    float damping = settings_.drag > 0.0f ? std::exp(-settings_.drag * seconds) : 1.0f;
    Vec2 pull = settings_.gravity * seconds;
    // Keeps the survivors in order, packed at the front of the pool.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < live_; ++i) {
        Particle p = pool_[i];
        p.age += seconds;
        // The dead are left out by not copying them forward. As kept never passes i, no unread
        // particle is overwritten.
        if (p.age >= p.lifetime) continue;
        p.velocity = (p.velocity + pull) * damping;
        p.position += p.velocity * seconds;
        pool_[kept++] = p;
    }
    live_ = kept;
}

void ParticleEmitter::update() { advance(engine().time().deltaTime()); }

void ParticleEmitter::draw(DrawList& list) {
    ShapeItem item;
    item.space = DrawSpace::World;
    item.sortingOrder = settings_.sortingOrder;
    item.z = transform().position().z;
    for (std::size_t i = 0; i < live_; ++i) {
        const Particle& p = pool_[i];
        // Stays below 1 after advance(), which drops a particle once its age reaches its lifetime.
        float t = p.age / p.lifetime;
        float size = sizeAt(t);
        item.color = colorAt(t);
        if (size <= 0.0f || item.color.a <= 0.0f) continue;
        item.center = p.position;
        switch (settings_.shape) {
            case ParticleShape::Circle:
                item.kind = ShapeKind::Circle;
                item.size = {size, size};
                item.rotation = 0.0f;
                list.add(item);
                break;
            case ParticleShape::Streak: {
                float speed = p.velocity.length();
                item.kind = ShapeKind::Capsule;
                // At speed 10 with 0.04 streak seconds and size 0.2, the bar is 0.4 + 0.2 = 0.6
                // long.
                item.size = {std::max(size, speed * settings_.streakSeconds + size), size};
                item.rotation = speed > 0.0f ? std::atan2(p.velocity.y, p.velocity.x) * kRadToDeg : 0.0f;
                list.add(item);
                break;
            }
            case ParticleShape::Ring:
                drawRing(list, item, size);
                break;
        }
    }
}

// A diameter of 1 gives 21 bars; 0.2 would give 5 and is raised to 16.
int ParticleEmitter::ringSegments(float diameter) {
    // About one bar per 0.15 units of circumference, within bounds that keep a small ring
    // round and a big one cheap.
    return std::clamp(static_cast<int>(std::ceil(diameter * 3.1415927f / 0.15f)), 16, 64);
}

// An outline of short bars around the circle, each tangent to it.
void ParticleEmitter::drawRing(DrawList& list, const ShapeItem& base, float diameter) const {
    ShapeItem bar = base;
    bar.kind = ShapeKind::Box;
    float radius = diameter * 0.5f;
    int segments = ringSegments(diameter);
    float step = 360.0f / static_cast<float>(segments);
    // Slightly longer than a chord so neighbouring bars meet without a gap.
    float length = 2.0f * radius * std::tan(0.5f * step * kDegToRad) + settings_.ringWidth;
    bar.size = {length, settings_.ringWidth};
    for (int i = 0; i < segments; ++i) {
        float a = step * static_cast<float>(i);
        float radians = a * kDegToRad;
        bar.center = base.center + Vec2{std::cos(radians), std::sin(radians)} * radius;
        // The angle a points outward from the centre, so a quarter turn more lays the bar along
        // the circle.
        bar.rotation = a + 90.0f;
        list.add(bar);
    }
}

}  // namespace engine
