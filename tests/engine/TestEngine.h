#pragma once
// A headless engine for tests: virtual clock at 60 frames per second, quiet log.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace testing_support {

struct QuietLog {
    QuietLog() {
        engine::Log::setEcho(false);
        engine::Log::clear();
    }
    ~QuietLog() { engine::Log::setEcho(true); }
};

}  // namespace testing_support
