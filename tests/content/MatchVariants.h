#pragma once
// The kinds of fight whose screens the tests walk: a level, the last level of a mode, the
// endless run and the two two-player matches.
#include "content/MatchScreenSetup.h"

namespace testing_support {

struct MatchVariant {
    const char* name;
    MatchScreenSetup setup;
};

inline constexpr MatchVariant kMatchVariants[] = {
    {"Level", {}},
    {"LastLevel", {.endMode = true}},
    {"Endless", {.endless = true}},
    {"TwoPlayer", {.twoPlayer = true}},
    {"TwoPlayerBoxer", {.twoPlayer = true, .boxer = true}},
};

}  // namespace testing_support
