#pragma once
// The kinds of a level's missions. The first mission of every level is KILL_ALL and the
// second DO_NOT_USE_BOOSTER; the third is HEALTH_LEFT or, for any other value, COMPLETE_IN.
#include <cstdint>
#include <string_view>

enum class MISSION : std::int32_t {
    KILL_ALL = 0,            // kill all enemies
    DO_NOT_USE_BOOSTER = 1,  // use no booster during the fight
    HEALTH_LEFT = 2,         // finish with more than a share of health left
    COMPLETE_IN = 3,         // finish within a number of seconds
};

// The kind's name as written above ("KILL_ALL"); "?" for a value outside the enumeration.
constexpr std::string_view missionName(MISSION kind) {
    switch (kind) {
        case MISSION::KILL_ALL: return "KILL_ALL";
        case MISSION::DO_NOT_USE_BOOSTER: return "DO_NOT_USE_BOOSTER";
        case MISSION::HEALTH_LEFT: return "HEALTH_LEFT";
        case MISSION::COMPLETE_IN: return "COMPLETE_IN";
    }
    return "?";
}
