/*
 * Reads a level's hazards into spike strips and answers the geometry questions about them. A strip
 * is a box centred on its position and turned by its angle. readHazards reads an entry's fields
 * first and then checks them with that same geometry: the corners against the arena, the nearest
 * point against every spawn it is given. A strip joins the list only after passing both, and the
 * first fault ends the reading.
 */
#include "content/LevelHazards.h"

#include <algorithm>
#include <cmath>

using nlohmann::json;

namespace {
// Turning the corners through sine and cosine rounds them: a strip of height 1 at y = -9.5 in an
// arena of half height 10 may get a corner a hair below -10, and would be refused without this.
constexpr float kInsideSlack = 1e-3f;  // a strip flush with the floor stays inside

// Positive degrees turn counterclockwise: (1, 0) by 90 becomes (0, 1). The negated angle turns it
// back.
engine::Vec2 turned(engine::Vec2 v, float degrees) {
    float r = degrees * engine::kDegToRad;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The kind is only checked and not stored, since every accepted entry becomes a LevelSpikes.
bool readKind(JsonFields& f, const json& entry, const std::string& field) {
    auto kind = f.text(entry, field, "kind");
    if (!kind) return false;
    if (*kind == "spikes") return true;
    return f.fail(JsonFields::path(field, "kind"),
                  "is not a hazard kind: " + JsonFields::quote(*kind) + " (known: \"spikes\")");
}

bool readSize(JsonFields& f, const json& entry, const std::string& field, engine::Vec2& size) {
    auto read = f.point(entry, field, "size");
    if (!read) return false;
    // These are full extents, not halves, and the limits themselves are allowed.
    bool wide = read->x >= kMinSpikesWidth && read->x <= kMaxSpikesWidth;
    bool high = read->y >= kMinSpikesHeight && read->y <= kMaxSpikesHeight;
    if (!wide || !high) {
        return f.fail(JsonFields::path(field, "size"),
                      "must be [width, height] with a width from " + JsonFields::show(kMinSpikesWidth) + " to " +
                          JsonFields::show(kMaxSpikesWidth) + " and a height from " +
                          JsonFields::show(kMinSpikesHeight) + " to " + JsonFields::show(kMaxSpikesHeight));
    }
    size = *read;
    return true;
}

bool checkInside(JsonFields& f, const std::string& field, const LevelSpikes& spikes, const ArenaSize& arena) {
    // Four corners are enough: the arena is a rectangle, so a box whose corners lie inside lies
    // inside as a whole. They are tested after turning, so a strip of size [4, 1] at 90 degrees
    // reaches 2 up and down from its position.
    for (engine::Vec2 corner : spikesCorners(spikes)) {
        if (std::fabs(corner.x) <= arena.halfWidth + kInsideSlack &&
            std::fabs(corner.y) <= arena.halfHeight + kInsideSlack) {
            continue;
        }
        return f.fail(JsonFields::path(field, "position"),
                      "puts the strip outside the arena: its corners must keep |x| up to " +
                          JsonFields::show(arena.halfWidth) + " and |y| up to " + JsonFields::show(arena.halfHeight));
    }
    return true;
}

bool checkClearOfSpawns(JsonFields& f, const std::string& field, const LevelSpikes& spikes,
                        const std::vector<NamedSpawn>& spawns) {
    for (const auto& [spawnField, hip] : spawns) {
        // Measured to the box and not to its centre: a level strip of height 1 at (0, -9.5) has
        // its top at -9, so a hip at (0, -6.5) is 2.5 away and is refused.
        if (distanceToSpikes(spikes, hip) >= kHazardSpacing) continue;
        return f.fail(JsonFields::path(field, "position"), "puts the strip closer than " +
                                                               JsonFields::show(kHazardSpacing) + " to " +
                                                               JsonFields::path(spawnField, "position"));
    }
    return true;
}

bool readSpikes(JsonFields& f, const json& entry, const std::string& field, const ArenaSize& arena,
                const std::vector<NamedSpawn>& spawns, LevelSpikes& spikes) {
    if (!f.object(entry, field, {"kind", "position", "size", "angle"})) return false;
    if (!readKind(f, entry, field)) return false;
    auto at = f.point(entry, field, "position");
    if (!at) return false;
    spikes.position = *at;
    if (!readSize(f, entry, field, spikes.size)) return false;
    // The default must be in place before the checks below, which use the angle. A strip at y =
    // 9.5 gets 180; one at exactly 0 counts as floor side and gets 0.
    spikes.angle = spikes.position.y > 0.0f ? 180.0f : 0.0f;
    if (entry.contains("angle")) {
        auto angle = f.number(entry, field, "angle", -360.0, 360.0);
        if (!angle) return false;
        spikes.angle = static_cast<float>(*angle);
    }
    // Both checks need position, size and angle, so they come last.
    return checkInside(f, field, spikes, arena) && checkClearOfSpawns(f, field, spikes, spawns);
}
}  // namespace

bool readHazards(JsonFields& f, const json& root, const ArenaSize& arena, const std::vector<NamedSpawn>& spawns,
                 std::vector<LevelSpikes>& spikes) {
    if (!root.contains("hazards")) return true;
    const json* hazards = f.array(root, "", "hazards", 0, kMaxLevelHazards);
    if (!hazards) return false;
    for (std::size_t i = 0; i < hazards->size(); ++i) {
        LevelSpikes strip;
        if (!readSpikes(f, (*hazards)[i], JsonFields::path("hazards", i), arena, spawns, strip)) return false;
        // Strips are not compared with each other and may overlap.
        spikes.push_back(strip);
    }
    return true;
}

std::vector<engine::Vec2> spikesCorners(const LevelSpikes& spikes) {
    engine::Vec2 half = spikes.size * 0.5f;
    std::vector<engine::Vec2> corners;
    // The corners run counterclockwise from the lower left, as seen before the strip is turned.
    for (engine::Vec2 local : {engine::Vec2{-half.x, -half.y}, engine::Vec2{half.x, -half.y},
                               engine::Vec2{half.x, half.y}, engine::Vec2{-half.x, half.y}}) {
        corners.push_back(spikes.position + turned(local, spikes.angle));
    }
    return corners;
}

engine::Vec2 nearestOnSpikes(const LevelSpikes& spikes, engine::Vec2 point) {
    // The point is moved into the strip's own frame, where the box is upright and a clamp per axis
    // finds the nearest point, and the result is turned back. For a strip at the origin, size [4,
    // 1], angle 90, the point (0, 5) becomes (5, 0), is clamped to (2, 0) and returns as (0, 2), a
    // distance of 3.
    engine::Vec2 local = turned(point - spikes.position, -spikes.angle);
    engine::Vec2 half = spikes.size * 0.5f;
    // std::clamp needs its low bound not above the high one, so the size must not be negative;
    // sizes read from a file are at least 0.5 by 0.3.
    local = {std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y)};
    return spikes.position + turned(local, spikes.angle);
}

float distanceToSpikes(const LevelSpikes& spikes, engine::Vec2 point) {
    return (point - nearestOnSpikes(spikes, point)).length();
}
