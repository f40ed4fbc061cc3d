#pragma once
// The options of the seeded bot fight the determinism tests share: Classic_5, seed 7, on a
// fixed date, headless, into the given data folder.
#include <string>
#include <utility>

#include "app/Options.h"
#include "engine/core/Random.h"

namespace testing_support {

inline Options seededBotFight(std::string dataDir, int frames = 0) {
    Options options;
    options.headless = true;
    options.autoplay = true;
    options.seed = 7;
    options.scene = "Classic_5";
    if (frames > 0) options.frames = frames;
    options.dataDir = std::move(dataDir);
    options.date = engine::LocalDate{2027, 1, 1};
    return options;
}

}  // namespace testing_support
