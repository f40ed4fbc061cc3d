#pragma once
// The game's sounds, each synthesized from its recipe: one-shot effects and two music loops.
#include <string>
#include <string_view>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

struct SoundRecipe {
    std::string_view name;  // the clip name: <name>.wav
    bool loops;
    Buffer (*render)();
};

const std::vector<SoundRecipe>& recipes();

}  // namespace soundgen
