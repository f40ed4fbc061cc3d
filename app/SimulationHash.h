#pragma once
// The build's simulation hash: the hash of the pinned seeded fight (tests/app/PinnedFightHashTest.cpp
// checks that the simulation still gives it). A replay carries the hash of the build that
// recorded it; a build with another one plays a different fight, so it refuses the file.
#include <cstdint>

inline constexpr std::uint64_t kSimulationHash = 0x29589f305dca617dull;
