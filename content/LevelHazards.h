#pragma once
// The "hazards" block of a level file: a list of spike strips, each
// {"kind": "spikes", "position": [x, y], "size": [w, h], "angle": degrees}. A strip lies wholly
// inside the arena and keeps clear of every spawn, so no fighter starts on its teeth. The
// angle may be left out: the teeth then point towards the line y = 0 (up on the floor side,
// down on the ceiling side, where fighters fall upwards).
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/Arena.h"
#include "content/JsonFields.h"
#include "content/LevelSpikes.h"
#include "engine/core/Math.h"

inline constexpr int kMaxLevelHazards = 16;
inline constexpr double kMinSpikesWidth = 0.5;
inline constexpr double kMaxSpikesWidth = 80.0;
inline constexpr double kMinSpikesHeight = 0.3;
inline constexpr double kMaxSpikesHeight = 2.0;
inline constexpr float kHazardSpacing = 3.0f;  // from a spawn's hip to the nearest point of a strip

// A spawn (a hip) with the field that names it, for the faults that point at it.
using NamedSpawn = std::pair<std::string, engine::Vec2>;

// Reads "hazards" of `root` (absent: none) into `spikes`.
bool readHazards(JsonFields& f, const nlohmann::json& root, const ArenaSize& arena,
                 const std::vector<NamedSpawn>& spawns, std::vector<LevelSpikes>& spikes);

// The strip's four corners in world space.
std::vector<engine::Vec2> spikesCorners(const LevelSpikes& spikes);
// The point of the strip's box nearest to `point` (`point` itself inside the box).
engine::Vec2 nearestOnSpikes(const LevelSpikes& spikes, engine::Vec2 point);
// The distance from `point` to the strip's box; 0 inside it.
float distanceToSpikes(const LevelSpikes& spikes, engine::Vec2 point);
